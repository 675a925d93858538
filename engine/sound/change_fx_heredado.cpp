/*
 * Routes the inherited slider to the effects channel, asking for the real volume so that muting
 * does not empty the bar.
 */
#include "engine/sound/change_fx_heredado.h"

#include "engine/sound/music_manager.h"

namespace game {

void change_fx_heredado::get_volume() {
  volumen = music_manager::get_fx_volume(true);
}
void change_fx_heredado::set_volume() {
  music_manager::set_fx_volume(volumen);
}

MURKMOOR_REGISTER_COMPONENT(change_fx_heredado)

}  // namespace game
