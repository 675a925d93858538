#pragma once
// The options menu's volume slider of the voice channel.
#include "engine/sound/change_music_volume.h"

namespace game {

class change_voice_volume : public change_music_volume {
  MURKMOOR_COMPONENT(change_voice_volume, change_music_volume)

 public:
  void get_volume() override;
  void set_volume() override;
};

}  // namespace game
