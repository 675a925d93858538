#pragma once
// An animation event plays one of its clips, chosen at random, on the effects channel.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class animation_random_sound : public platform::Component {
  MURKMOOR_COMPONENT(animation_random_sound, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_random_sound>& c);

  std::vector<platform::ClipRef> aClips;

  void play_sound();
};

}  // namespace game
