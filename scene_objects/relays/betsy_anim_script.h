#pragma once
// On Betsy: the worm souffle's hand-over, and her tray without the flan.
#include "platform/animation/animator.h"

namespace game {

class betsy_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(betsy_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<betsy_anim_script>& c);

  platform::Ref<platform::Animator> body;

  void scene_start() override;
  void noflan();
  void player_grab();
  void player_endgrab();
};

}  // namespace game
