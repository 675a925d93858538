#pragma once
// On Vigo: his energy effect, switched with his own pose.
#include "platform/animation/animator.h"

namespace game {

class vigo_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(vigo_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<vigo_anim_script>& c);

  platform::Ref<platform::Animator> energy_anim;
  platform::Ref<platform::Animator> vigo_anim;

  void activate_energy();
  void deactivate_energy();
};

}  // namespace game
