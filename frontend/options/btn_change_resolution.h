#pragma once
// The options menu's resolution stepper: each click moves the display's
// resolution cursor on by one (back to the first after the last) and shows the
// entry as "1280 x 720 @ 60Hz"; nothing is applied until the apply button, which
// each step shows.
#include "platform/core/component.h"
#include "platform/services/display.h"
#include "platform/ui/ui_text.h"

namespace game {

class btn_change_resolution : public platform::Component {
  MURKMOOR_COMPONENT(btn_change_resolution, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_change_resolution>& c);

  platform::Ref<platform::UiText> show_ress_txt;  // may be left out: nothing shows
  platform::Ref<platform::Object> btn_apply_resolution;
  platform::Resolution res_actual;  // the entry last shown

  void scene_start() override;
  void pointer_click() override;
  void refresh_text_resolution();
};

}  // namespace game
