#pragma once
// The game's outline and shadow on a text.
#include "platform/core/component.h"

namespace game {

class set_text_outline_and_shadow : public platform::Component {
  MURKMOOR_COMPONENT(set_text_outline_and_shadow, platform::Component)

 public:
  static void describe(platform::ClassBuilder<set_text_outline_and_shadow>& c);

  void set_effects();
  void scene_start() override { set_effects(); }
};

}  // namespace game
