/*
 * Hands a click straight to root::save_player_prefs and keeps no state.
 */
#include "engine/saves/save_player_prefs.h"

#include "engine/root/root.h"

namespace game {

void save_player_prefs::pointer_click() {
  root::save_player_prefs();
}

MURKMOOR_REGISTER_COMPONENT(save_player_prefs)

}  // namespace game
