/*
 * Runs the current run's hook if one is set; calling an empty std::function would throw
 * std::bad_function_call.
 */
#include "engine/hooks/achievement_hooks.h"

#include "platform/run.h"

namespace game {

achievement_hooks& achievement_hooks::current() {
  return platform::Run::current().state<achievement_hooks>();
}

void achievement_hooks::call_start_mechanism() {
  if (auto& hook = current().start_mechanism) hook();
}

}  // namespace game
