/*
 * Three name lists, one per parameter type, feed a shared reset that the two state callbacks call
 * under opposite tests of one flag.
 */
#pragma once
// A behaviour on animator states: resets lists of parameters on entry or on
// exit.
#include <string>
#include <vector>

#include "platform/animation/state_machine_behaviour.h"

namespace game {

class disable_animator_vars : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(disable_animator_vars)

 public:
  static void describe(platform::BehaviourBuilder<disable_animator_vars>& b);
  std::vector<std::string> bool_list;
  std::vector<std::string> float_list;
  std::vector<std::string> int_list;
  // False runs the reset on exit, true on entry.
  bool disable_on_enter = false;
  // Writes false or 0, not a value remembered from earlier.
  void disable_vars(platform::Animator& animator);
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
  void on_state_exit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

}  // namespace game
