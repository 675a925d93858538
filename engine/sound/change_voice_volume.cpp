/*
 * Ties the inherited slider to the voice channel's stored volume, which a mute leaves unchanged.
 */
#include "engine/sound/change_voice_volume.h"

#include "engine/sound/music_manager.h"

namespace game {

void change_voice_volume::get_volume() {
  volumen = music_manager::get_voice_volume(true);
}
void change_voice_volume::set_volume() {
  music_manager::set_voice_volume(volumen);
}

MURKMOOR_REGISTER_COMPONENT(change_voice_volume)

}  // namespace game
