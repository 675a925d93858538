/*
 * Turns a clip path from an animation event into a sound: play_sound_by_path loads the clip
 * through music_manager, and play_sound adds the object's position at that moment.
 */
#include "engine/sound/animation_play_sound.h"

#include "engine/sound/music_manager.h"
#include "platform/core/object.h"

namespace game {

void animation_play_sound::describe(platform::ClassBuilder<animation_play_sound>& c) {
  // Events use the name play_sound but reach the overload taking a path.
  c.op("play_sound", &animation_play_sound::play_sound_by_path);
}

void animation_play_sound::play_sound(const platform::ClipRef& audio) {
  music_manager::play_sound(audio, object().position());
}

void animation_play_sound::play_sound_by_path(const std::string& audio) {
  play_sound(music_manager::load_clip(audio));
}

MURKMOOR_REGISTER_COMPONENT(animation_play_sound)

}  // namespace game
