#pragma once
// On Bob: the paper boat's hand-over, and the boat and bike he shows.
#include "platform/animation/animator.h"

namespace game {

class bob_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(bob_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<bob_anim_script>& c);

  platform::Ref<platform::Animator> anim;

  void noboat();
  void reset_boat();
  void show_bike();
  void player_grab();
  void player_endgrab();
};

}  // namespace game
