#pragma once
// The options menu's subtitles switch: a click flips the subtitles and writes the
// gameplay preferences (languages and subtitles, not flushed); spoken lines show
// their text again, or not, from the next line on. The indicator shows while
// subtitles are on; a switch placed without one removes itself.
#include "platform/core/component.h"

namespace game {

class btn_subtitles_on_off : public platform::Component {
  MURKMOOR_COMPONENT(btn_subtitles_on_off, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_subtitles_on_off>& c);

  platform::Ref<platform::Object> indicator;

  void scene_start() override;
  void pointer_click() override;
};

}  // namespace game
