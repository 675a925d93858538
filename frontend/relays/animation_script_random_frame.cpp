/*
 * Draws a new random float each time the state is entered and writes it to the animator parameter
 * named by offset.
 */
#include "frontend/relays/animation_script_random_frame.h"

#include "platform/animation/animator.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void animation_script_random_frame::describe(
    platform::BehaviourBuilder<animation_script_random_frame>& b) {
  b.field("min", &animation_script_random_frame::min)
      .field("max", &animation_script_random_frame::max)
      .field("offset", &animation_script_random_frame::offset);
}

void animation_script_random_frame::on_state_enter(platform::Animator& animator,
                                                   const platform::AnimatorStateInfo&, int) {
  // offset is the parameter's name, not a number added to the draw; with the default fields the
  // draw lies between 0 and 1.
  animator.set_float(offset, animator.run().random().range(min, max));
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(animation_script_random_frame)

}  // namespace game
