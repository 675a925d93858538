/*
 * Builds a sound name from a prefix and a random number each time its state is entered, then
 * passes it to music_manager as a voice key or an effect path.
 */
#include "engine/sound/animationstate_play_random_sound.h"

#include "engine/sound/music_manager.h"
#include "platform/run.h"
#include "platform/services/random.h"

namespace game {

void animationstate_play_random_sound::describe(
    platform::BehaviourBuilder<animationstate_play_random_sound>& b) {
  b.field("sound_name", &animationstate_play_random_sound::sound_name)
      .field("min", &animationstate_play_random_sound::min)
      .field("max", &animationstate_play_random_sound::max)
      .field("is_voice", &animationstate_play_random_sound::is_voice);
}

void animationstate_play_random_sound::on_state_enter(platform::Animator&,
                                                      const platform::AnimatorStateInfo&, int) {
  // Both ends can come up.
  int n = platform::Run::current().random().range(min, max + 1);
  // The number is appended without padding: "step" with min 1 and max 3 gives step1, step2 or
  // step3, and each needs a clip.
  std::string name = sound_name + std::to_string(n);
  if (is_voice)
    music_manager::play_voice(name, {});
  else
    music_manager::play_sound(name);
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(animationstate_play_random_sound)

}  // namespace game
