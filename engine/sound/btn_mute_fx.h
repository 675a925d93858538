#pragma once
// The options menu's mute toggle of the effects channel.
#include "engine/sound/btn_mute.h"

namespace game {

class btn_mute_fx : public btn_mute {
  MURKMOOR_COMPONENT(btn_mute_fx, btn_mute)

 public:
  bool get_mute() override;
  void set_mute() override;
};

}  // namespace game
