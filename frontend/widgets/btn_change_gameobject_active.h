#pragma once
// A button that sets one object active or inactive.
#include "platform/core/component.h"

namespace game {

class btn_change_gameobject_active : public platform::Component {
  MURKMOOR_COMPONENT(btn_change_gameobject_active, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_change_gameobject_active>& c);

  platform::Ref<platform::Object> target;
  bool active = false;

  void pointer_click() override;
};

}  // namespace game
