#pragma once
// Plays its clip on the effects channel when its scene starts.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class play_sound_on_start : public platform::Component {
  MURKMOOR_COMPONENT(play_sound_on_start, platform::Component)

 public:
  static void describe(platform::ClassBuilder<play_sound_on_start>& c);

  platform::ClipRef audio_clip;

  void scene_start() override;
};

}  // namespace game
