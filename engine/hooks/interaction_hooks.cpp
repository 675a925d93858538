/*
 * Looks up the current run's hooks and calls the button's rule only when it is set.
 */
#include "engine/hooks/interaction_hooks.h"

#include "platform/core/run.h"

namespace game {

interaction_hooks& interaction_hooks::current() {
  return platform::Run::current().state<interaction_hooks>();
}

void interaction_hooks::call_achievements_weak() {
  if (auto& hook = current().achievements_weak) hook();
}

}  // namespace game
