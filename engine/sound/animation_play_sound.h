#pragma once
// Sounds fired by animation events: the event names the clip by resource path
// and it plays on the effects channel at this object's position.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class animation_play_sound : public platform::Component {
  MURKMOOR_COMPONENT(animation_play_sound, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_play_sound>& c);

  void play_sound(const platform::ClipRef& audio);

 private:
  void play_sound_by_path(const std::string& audio);
};

}  // namespace game
