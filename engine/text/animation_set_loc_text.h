#pragma once
// A caption driven by animation-clip events: shows a key's text and plays its
// voice, clears it once the voice (and a pause) is over, and can run a numbered
// series of keys. It shows whatever the subtitles setting is.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/ui_text.h"

namespace game {

class animation_set_loc_text : public platform::Component {
  MURKMOOR_COMPONENT(animation_set_loc_text, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_set_loc_text>& c);

  platform::Ref<platform::UiText> text;
  float auto_text_timing = 0;  // seconds added after each voice
  float time_to_clear = 0;
  bool auto_text = false;
  int max_auto_text = 0;
  int i_auto = 1;
  std::string auto_text_str;

  void set_text(const std::string& key);
  void set_autotext(const std::string& key);
  void set_max(int n) { max_auto_text = n; }
  void clear_text();

  void frame_update() override;
};

}  // namespace game
