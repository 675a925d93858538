#pragma once
// A user-interface text that shows the text of a key: at scene start, each time
// its object becomes active, and on relocalize.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/ui_text.h"

namespace game {

class localize_text : public platform::Component {
  MURKMOOR_COMPONENT(localize_text, platform::Component)

 public:
  static void describe(platform::ClassBuilder<localize_text>& c);

  platform::Ref<platform::UiText> txt_localization;  // unset: the text of its own object
  std::string localization_id;

  void scene_start() override { relocalize(); }
  void on_enabled() override { relocalize(); }
  void relocalize();
};

}  // namespace game
