/*
 * Hands its clip to music_manager at scene start; with no clip set, the current music simply
 * carries on.
 */
#include "engine/sound/change_music.h"

#include "engine/sound/music_manager.h"

namespace game {

void change_music::describe(platform::ClassBuilder<change_music>& c) {
  c.field("new_music", &change_music::new_music);
}

void change_music::scene_start() {
  if (new_music) music_manager::play_music(new_music, true);
}

MURKMOOR_REGISTER_COMPONENT(change_music)

}  // namespace game
