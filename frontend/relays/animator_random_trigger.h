#pragma once
// A behaviour on animator states: a random trigger drawn on entry and fired on
// exit.
#include <string>
#include <vector>

#include "platform/animation/state_machine_behaviour.h"

namespace game {

class animator_random_trigger : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(animator_random_trigger)

 public:
  static void describe(platform::BehaviourBuilder<animator_random_trigger>& b);
  std::vector<std::string> triggers;
  float chance = 1;
  bool doEmote = false;
  int _indx = 0;
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
  void on_state_exit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

}  // namespace game
