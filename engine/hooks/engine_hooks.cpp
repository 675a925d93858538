/*
 * Forwards engine calls to callbacks held in the current run's state, testing each first because
 * an empty std::function throws when called.
 */
#include "engine/hooks/engine_hooks.h"

#include "platform/run.h"

namespace game {

engine_hooks& engine_hooks::current() {
  return platform::Run::current().state<engine_hooks>();
}

void engine_hooks::call_social_manager_instance() {
  if (auto& f = current().social_manager_instance) f();
}

void engine_hooks::call_social_manager_init() {
  if (auto& f = current().social_manager_init) f();
}

void engine_hooks::call_event_execute(const std::string& name, bool noAddVariable,
                                      const std::string& action) {
  if (auto& f = current().event_execute) f(name, noAddVariable, action);
}

// True means only that a listener was called; it says nothing of whether the achievement was
// accepted.
bool engine_hooks::call_report_achievement(const std::string& name) {
  auto& f = current().report_achievement;
  if (!f) return false;
  f(name);
  return true;
}

}  // namespace game
