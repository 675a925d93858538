#pragma once
// A behaviour on animator states: a random float parameter on entry.
#include <string>

#include "platform/animation/state_machine_behaviour.h"

namespace game {

class animation_script_random_frame : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(animation_script_random_frame)

 public:
  static void describe(platform::BehaviourBuilder<animation_script_random_frame>& b);
  float min = 0, max = 1;
  std::string offset = "offset";
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
};

}  // namespace game
