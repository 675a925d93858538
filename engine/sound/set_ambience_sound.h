#pragma once
// Puts a scene's sound source on a channel when the scene starts: tagged as an
// effect, voice or ambience source (so later volume and mute changes reach it),
// or given the raw music volume and left untagged.
#include "platform/core/component.h"

namespace platform {
class AudioSource;
}

namespace game {

class set_ambience_sound : public platform::Component {
  MURKMOOR_COMPONENT(set_ambience_sound, platform::Component)

 public:
  static void describe(platform::ClassBuilder<set_ambience_sound>& c);

  platform::Ref<platform::AudioSource> sound_source;  // none: the object's own
  bool FX = false;
  bool music = false;
  bool voice = false;
  bool auto_3d_sound_position = false;

  void scene_start() override;
};

}  // namespace game
