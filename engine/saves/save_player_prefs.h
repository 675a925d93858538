#pragma once
// A button that writes the preference store to storage when clicked.
#include "platform/core/component.h"

namespace game {

class save_player_prefs : public platform::Component {
  MURKMOOR_COMPONENT(save_player_prefs, platform::Component)

 public:
  void pointer_click() override;
};

}  // namespace game
