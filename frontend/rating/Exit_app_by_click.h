#pragma once
// The quit button: a click released over it quits the application, saving nothing.
#include "platform/core/component.h"

namespace game {

class Exit_app_by_click : public platform::Component {
  MURKMOOR_COMPONENT(Exit_app_by_click, platform::Component)

 public:
  void pointer_click() override;
};

}  // namespace game
