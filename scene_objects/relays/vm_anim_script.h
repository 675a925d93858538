#pragma once
// On VM: the tomato's hand-over, and its dish without the tomato from then on.
#include "platform/animation/animator.h"

namespace game {

class vm_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(vm_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<vm_anim_script>& c);

  platform::Ref<platform::Animator> anim;

  void scene_start() override;
  void give_tomato();
  void player_grab();
  void player_endgrab();
};

}  // namespace game
