#pragma once
// The options panel's way back to the main menu.
#include "platform/core/component.h"

namespace game {

class btn_gotomain : public platform::Component {
  MURKMOOR_COMPONENT(btn_gotomain, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_gotomain>& c);

  bool save_game = true;

  // Shows only outside the main menu.
  void on_create() override;
  void pointer_click() override { click(); }
  void click();
};

}  // namespace game
