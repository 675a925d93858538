/*
 * Supplies the effects channel's mute flag to the click handling inherited from btn_mute.
 */
#include "engine/sound/btn_mute_fx.h"

#include "engine/sound/music_manager.h"

namespace game {

bool btn_mute_fx::get_mute() {
  return music_manager::get_fx_mute();
}
void btn_mute_fx::set_mute() {
  music_manager::set_mute_fx(!get_mute());
}

MURKMOOR_REGISTER_COMPONENT(btn_mute_fx)

}  // namespace game
