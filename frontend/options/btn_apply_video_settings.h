#pragma once
// The options menu's apply button: the display takes the resolution under the
// cursor (with the current full-screen choice), the button's text takes its
// resting colour again, and the button hides until the next resolution step.
#include "frontend/widgets/btn_mouse_over_color.h"
#include "platform/core/component.h"

namespace game {

class btn_apply_video_settings : public platform::Component {
  MURKMOOR_COMPONENT(btn_apply_video_settings, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_apply_video_settings>& c);

  platform::Ref<btn_mouse_over_color> _script_change_color;

  void pointer_click() override;
};

}  // namespace game
