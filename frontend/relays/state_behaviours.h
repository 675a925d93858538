/*
 * Each class keeps its settings in public fields and overrides only the state callbacks it needs.
 * The first two depend on random draws. The last two put their action in a helper that takes the
 * animator, and a flag decides whether entry or exit calls it.
 */
#pragma once
// Behaviours on animator states: a random float parameter on entry, a random
// trigger drawn on entry and fired on exit, layer weights and parameter resets
// on entry or exit.
#include <string>
#include <vector>

#include "platform/animation/state_machine_behaviour.h"

namespace game {

class animation_script_random_frame : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(animation_script_random_frame)

 public:
  static void describe(platform::BehaviourBuilder<animation_script_random_frame>& b);
  // Bounds handed to the random draw on entry.
  float min = 0, max = 1;
  // Name of the float parameter to write, which is itself "offset" unless configured otherwise.
  std::string offset = "offset";
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
};

class animator_random_trigger : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(animator_random_trigger)

 public:
  static void describe(platform::BehaviourBuilder<animator_random_trigger>& b);
  std::vector<std::string> triggers;
  // Compared with a draw between 0 and 1: higher values arm the trigger more often, and 0 never
  // does.
  float chance = 1;
  // True from a successful draw on entry until the next exit. It is working state, so describe
  // does not list it.
  bool doEmote = false;
  // Index into triggers; it has meaning only while doEmote is true.
  int _indx = 0;
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
  void on_state_exit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

class change_animator_layer_status : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(change_animator_layer_status)

 public:
  static void describe(platform::BehaviourBuilder<change_animator_layer_status>& b);
  std::vector<int> layers;
  // One weight shared by all entries of layers.
  float new_weigth = 0;
  // True applies the weight on entry, false on exit.
  bool change_on_Enter = true;
  void change_status(platform::Animator& animator);
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
  void on_state_exit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

class disable_animator_vars : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(disable_animator_vars)

 public:
  static void describe(platform::BehaviourBuilder<disable_animator_vars>& b);
  std::vector<std::string> bool_list;
  std::vector<std::string> float_list;
  std::vector<std::string> int_list;
  // The default is the opposite of change_on_Enter: here exit acts unless the flag is set.
  bool disable_on_enter = false;
  void disable_vars(platform::Animator& animator);
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
  void on_state_exit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

}  // namespace game
