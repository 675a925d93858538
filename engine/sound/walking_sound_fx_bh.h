#pragma once
// A behaviour of the walking states; it has nothing to do while its state plays.
#include "platform/animation/state_machine_behaviour.h"

namespace game {

class walking_sound_fx_bh : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(walking_sound_fx_bh)

 public:
  void on_state_update(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
};

}  // namespace game
