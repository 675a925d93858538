#pragma once
// An animation relay: clips call its operations to show or hide an object.
#include "platform/core/component.h"

namespace game {

class animation_go_appear : public platform::Component {
  MURKMOOR_COMPONENT(animation_go_appear, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_go_appear>& c);
  platform::Ref<platform::Object> go;
  void object_appears();
  void object_disappears();
};

}  // namespace game
