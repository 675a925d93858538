#pragma once
// The options menu's volume slider of the effects channel.
#include "engine/sound/change_music_volume.h"

namespace game {

class change_fx_heredado : public change_music_volume {
  MURKMOOR_COMPONENT(change_fx_heredado, change_music_volume)

 public:
  void get_volume() override;
  void set_volume() override;
};

}  // namespace game
