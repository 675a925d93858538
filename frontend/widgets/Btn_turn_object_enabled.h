#pragma once
// A button that activates one list of objects and deactivates another.
#include <vector>

#include "platform/core/component.h"

namespace game {

class Btn_turn_object_enabled : public platform::Component {
  MURKMOOR_COMPONENT(Btn_turn_object_enabled, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Btn_turn_object_enabled>& c);

  std::vector<platform::Ref<platform::Object>> enable_list;
  std::vector<platform::Ref<platform::Object>> disable_list;
  // The flag alone decides; the platform is not consulted.
  bool disable_on_mobile = false;

  static void change_active(bool state, const std::vector<platform::Ref<platform::Object>>& list);
  void on_create() override;
  void pointer_click() override;
};

}  // namespace game
