/*
 * Entry draws whether a trigger fires and which one, and doEmote and _indx hold that choice until
 * exit fires it.
 */
#include "frontend/relays/animator_random_trigger.h"

#include "platform/animation/animator.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void animator_random_trigger::describe(platform::BehaviourBuilder<animator_random_trigger>& b) {
  b.field("triggers", &animator_random_trigger::triggers)
      .field("chance", &animator_random_trigger::chance);
}

void animator_random_trigger::on_state_enter(platform::Animator& animator,
                                             const platform::AnimatorStateInfo&, int) {
  platform::Random& random = animator.run().random();
  // With chance 0.25 a draw of 0.1 goes on, while 0.25 or more returns without arming the exit.
  if (random.range(0.0f, 1.0f) >= chance) return;
  // Nothing to choose from: no trigger is pending, so the exit fires nothing.
  if (triggers.empty()) return;
  doEmote = true;
  _indx = random.range(0, static_cast<int>(triggers.size()));
}

void animator_random_trigger::on_state_exit(platform::Animator& animator,
                                            const platform::AnimatorStateInfo&, int) {
  if (!doEmote) return;
  // Cleared before firing, so a later exit without a new draw fires nothing.
  doEmote = false;
  // triggers is public and may change between entry and exit, so the index is checked against the
  // present size.
  if (_indx >= 0 && _indx < static_cast<int>(triggers.size()))
    animator.set_trigger(triggers[static_cast<std::size_t>(_indx)]);
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(animator_random_trigger)

}  // namespace game
