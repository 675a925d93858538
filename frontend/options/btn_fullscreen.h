#pragma once
// The options menu's full-screen switch: a click flips full screen and applies
// the resolution under the cursor at once; the indicator shows while windowed.
#include "platform/core/component.h"

namespace game {

class btn_fullscreen : public platform::Component {
  MURKMOOR_COMPONENT(btn_fullscreen, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_fullscreen>& c);

  platform::Ref<platform::Object> indicator;

  void scene_start() override { check_fullscreen_state(); }
  void pointer_click() override;
  void check_fullscreen_state();
};

}  // namespace game
