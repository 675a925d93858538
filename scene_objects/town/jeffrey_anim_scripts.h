#pragma once
// On Jeffrey's body: the events of his clips (the bottle in his hand, the
// start of his drinking scene, the hand-over to the player).
#include "platform/animation/animator.h"

namespace game {

class jeffrey_anim_scripts : public platform::Component {
  MURKMOOR_COMPONENT(jeffrey_anim_scripts, platform::Component)

 public:
  static void describe(platform::ClassBuilder<jeffrey_anim_scripts>& c);

  static constexpr float kGiveDelay = 0.5f;

  platform::Ref<platform::Animator> anim;

  void bottle_true();
  void bottle_false();
  void grab_wiskey();
  // Continues whatever sequence is current.
  void continue_movie();
  void cid_give();
  void cid_end_give();
};

}  // namespace game
