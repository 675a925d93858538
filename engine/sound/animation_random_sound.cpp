/*
 * Draws an index into aClips and hands that clip to music_manager, which plays it on a temporary
 * object.
 */
#include "engine/sound/animation_random_sound.h"

#include "engine/sound/music_manager.h"
#include "platform/run.h"
#include "platform/services/random.h"

namespace game {

void animation_random_sound::describe(platform::ClassBuilder<animation_random_sound>& c) {
  c.field("aClips", &animation_random_sound::aClips)
      .op("play_sound", &animation_random_sound::play_sound);
}

void animation_random_sound::play_sound() {
  if (aClips.empty()) return;
  // The upper bound is exclusive: three clips draw 0, 1 or 2.
  int i = run().random().range(0, static_cast<int>(aClips.size()));
  music_manager::play_sound(aClips[static_cast<std::size_t>(i)]);
}

MURKMOOR_REGISTER_COMPONENT(animation_random_sound)

}  // namespace game
