#pragma once
// On the mayor: the pills he leaves out, shown again on every later visit
// until they are taken.
#include "platform/animation/animator.h"

namespace game {

class mayor_anim_scripts : public platform::Component {
  MURKMOOR_COMPONENT(mayor_anim_scripts, platform::Component)

 public:
  static void describe(platform::ClassBuilder<mayor_anim_scripts>& c);

  platform::Ref<platform::Animator> body;
  platform::Ref<platform::Object> pills;

  void scene_start() override;
  void noflan();
};

}  // namespace game
