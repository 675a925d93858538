#pragma once
// A user-interface text that takes its font size from a key whose text is a
// whole number.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/ui_text.h"

namespace game {

// A user-interface text that takes its font size from a key whose text is a whole
// number; a text that is not one leaves the size alone.
class localize_font_size : public platform::Component {
  MURKMOOR_COMPONENT(localize_font_size, platform::Component)

 public:
  static void describe(platform::ClassBuilder<localize_font_size>& c);

  platform::Ref<platform::UiText> txt_localization;
  std::string localization_id;

  void scene_start() override { relocalize(); }
  void on_enabled() override { relocalize(); }
  void relocalize();
};

// A whole number with an optional sign and blanks around it, or nothing.
bool parse_whole_number(std::string_view text, int& out);

}  // namespace game
