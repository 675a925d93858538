/*
 * Hands its clip to music_manager once at scene start; an unset clip plays nothing, since
 * play_clip_at returns early.
 */
#include "engine/sound/play_sound_on_start.h"

#include "engine/sound/music_manager.h"

namespace game {

void play_sound_on_start::describe(platform::ClassBuilder<play_sound_on_start>& c) {
  c.field("audio_clip", &play_sound_on_start::audio_clip);
}

void play_sound_on_start::scene_start() {
  music_manager::play_sound(audio_clip);
}

MURKMOOR_REGISTER_COMPONENT(play_sound_on_start)

}  // namespace game
