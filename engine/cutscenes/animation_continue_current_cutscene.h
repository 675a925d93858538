#pragma once
// Lets an event in an animation clip continue the running sequence.
#include "platform/core/component.h"

namespace game {

class animation_continue_current_cutscene : public platform::Component {
  MURKMOOR_COMPONENT(animation_continue_current_cutscene, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_continue_current_cutscene>& c);
  void continue_cutscene();
};

}  // namespace game
