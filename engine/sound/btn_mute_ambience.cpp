/*
 * Points the click and indicator logic of btn_mute at the ambience mute flag held by
 * music_manager.
 */
#include "engine/sound/btn_mute_ambience.h"

#include "engine/sound/music_manager.h"

namespace game {

bool btn_mute_ambience::get_mute() {
  return music_manager::get_ambience_mute();
}
void btn_mute_ambience::set_mute() {
  music_manager::set_mute_ambience(!get_mute());
}

MURKMOOR_REGISTER_COMPONENT(btn_mute_ambience)

}  // namespace game
