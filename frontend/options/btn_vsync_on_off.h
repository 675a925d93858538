#pragma once
// The options menu's vertical-sync switch: a sync count of 0 becomes 1, any
// other 0, stored at once (the preference "vsync", flushed); the indicator
// shows while it is on.
#include "platform/core/component.h"

namespace game {

class btn_vsync_on_off : public platform::Component {
  MURKMOOR_COMPONENT(btn_vsync_on_off, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_vsync_on_off>& c);

  platform::Ref<platform::Object> indicator;

  void scene_start() override { check_state(); }
  void pointer_click() override;
  void check_state();
};

}  // namespace game
