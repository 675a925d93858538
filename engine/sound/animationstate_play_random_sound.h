#pragma once
// On entering its animation state, plays `sound_name` followed by a random
// number from `min` to `max`: as a voice line, or as an effect by resource path.
#include <string>

#include "platform/animation/state_machine_behaviour.h"

namespace game {

class animationstate_play_random_sound : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(animationstate_play_random_sound)

 public:
  static void describe(platform::BehaviourBuilder<animationstate_play_random_sound>& b);

  std::string sound_name;
  int min = 0;
  int max = 0;
  bool is_voice = false;

  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
};

}  // namespace game
