/*
 * Declares a button component whose pointer click and registered "click" operation run the same
 * method.
 */
#pragma once
// The plain new-game button.
#include "platform/core/component.h"

namespace game {

class btn_play : public platform::Component {
  MURKMOOR_COMPONENT(btn_play, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_play>& c);

  void pointer_click() override { click(); }
  void click();
};

}  // namespace game
