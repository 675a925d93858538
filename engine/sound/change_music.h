#pragma once
// Plays its scene's music, looped, when the scene starts.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class change_music : public platform::Component {
  MURKMOOR_COMPONENT(change_music, platform::Component)

 public:
  static void describe(platform::ClassBuilder<change_music>& c);

  platform::ClipRef new_music;

  void scene_start() override;
};

}  // namespace game
