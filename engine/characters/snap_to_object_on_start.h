#pragma once
// At start, puts its object onto a target with the target's world size.
#include "platform/core/component.h"

namespace game {

class snap_to_object_on_start : public platform::Component {
  MURKMOOR_COMPONENT(snap_to_object_on_start, platform::Component)

 public:
  static void describe(platform::ClassBuilder<snap_to_object_on_start>& c);

  platform::Ref<platform::Object> target;
  float aux = 0;

  void scene_start() override;
};

}  // namespace game
