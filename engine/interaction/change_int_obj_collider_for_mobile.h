#pragma once
// On a child of a hotspot: the touch build's tap outline, which replaces the
// parent's first outline at scene start. The child then switches itself off.
#include "platform/core/component.h"

namespace game {

class change_int_obj_collider_for_mobile : public platform::Component {
  MURKMOOR_COMPONENT(change_int_obj_collider_for_mobile, platform::Component)

 public:
  void scene_start() override;
};

}  // namespace game
