#pragma once
// Menu button: a click released over it opens the game services' achievements screen.
#include "platform/core/component.h"

namespace game {

class btn_achievements : public platform::Component {
  MURKMOOR_COMPONENT(btn_achievements, platform::Component)

 public:
  void pointer_click() override;
};

}  // namespace game
