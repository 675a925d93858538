#pragma once
// A button, or a key, that destroys an object.
#include <string>

#include "platform/core/component.h"

namespace game {

class btn_destroy_gameObject : public platform::Component {
  MURKMOOR_COMPONENT(btn_destroy_gameObject, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_destroy_gameObject>& c);

  platform::Ref<platform::Object> target;
  // The input's name of a key that clicks too; empty for none.
  std::string keycode;

  void click();
  void pointer_click() override { click(); }
  void frame_update() override;

 private:
  bool key_checked_ = false;
  bool key_known_ = false;
};

}  // namespace game
