#pragma once
// On a character's body animator: the events of its clips, relayed to the character.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class Game_Character;

class Animator_body_events : public platform::Component {
  MURKMOOR_COMPONENT(Animator_body_events, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Animator_body_events>& c);

  platform::Ref<Game_Character> _script;

  void complete_use_animation();
  void end_use_animation();
  void step_sound_one();
  void step_sound_two();
  void play_sound(const std::string& _aud);
  void play_sound_by_name(const std::string& _name);
  void play_voice(const std::string& _name);

  void scene_start() override;
};

}  // namespace game
