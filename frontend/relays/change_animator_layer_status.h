#pragma once
// A behaviour on animator states: sets the weight of a list of layers on entry
// or on exit.
#include <vector>

#include "platform/animation/state_machine_behaviour.h"

namespace game {

class change_animator_layer_status : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(change_animator_layer_status)

 public:
  static void describe(platform::BehaviourBuilder<change_animator_layer_status>& b);
  std::vector<int> layers;
  float new_weigth = 0;
  bool change_on_Enter = true;
  void change_status(platform::Animator& animator);
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
  void on_state_exit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

}  // namespace game
