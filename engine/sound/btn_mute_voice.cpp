/*
 * Binds the inherited toggle to the voice channel, flipping whatever flag music_manager currently
 * holds.
 */
#include "engine/sound/btn_mute_voice.h"

#include "engine/sound/music_manager.h"

namespace game {

bool btn_mute_voice::get_mute() {
  return music_manager::get_voice_mute();
}
void btn_mute_voice::set_mute() {
  music_manager::set_mute_voice(!get_mute());
}

MURKMOOR_REGISTER_COMPONENT(btn_mute_voice)

}  // namespace game
