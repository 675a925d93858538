/*
 * Binds the inherited slider to the ambience channel; passing true reads the stored level even
 * while it is muted.
 */
#include "engine/sound/change_ambience_volume.h"

#include "engine/sound/music_manager.h"

namespace game {

void change_ambience_volume::get_volume() {
  volumen = music_manager::get_ambience_volume(true);
}
void change_ambience_volume::set_volume() {
  music_manager::set_ambience_volume(volumen);
}

MURKMOOR_REGISTER_COMPONENT(change_ambience_volume)

}  // namespace game
