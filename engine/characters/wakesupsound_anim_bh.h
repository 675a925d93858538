#pragma once
// On entering its animation state, the player character's wake-up voice plays where he stands.
#include "platform/animation/state_machine_behaviour.h"

namespace game {

class wakesupsound_anim_bh : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(wakesupsound_anim_bh)

 public:
  void on_state_enter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
};

}  // namespace game
