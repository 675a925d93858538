/*
 * Leaves the current scene by one of two routes, and switches its own object off when created in
 * the main menu.
 */
#include "frontend/menu/btn_gotomain.h"

#include "engine/root/root_scene_changes.h"
#include "engine/saves/saveload_bh.h"

namespace game {

void btn_gotomain::describe(platform::ClassBuilder<btn_gotomain>& c) {
  c.field("save_game", &btn_gotomain::save_game).op("click", &btn_gotomain::click);
}

void btn_gotomain::on_create() {
  if (root_scene_changes::get_scene_name() == "main_menu") object().set_active(false);
}

void btn_gotomain::click() {
  // save_game, true by default, selects exit_game; false selects finish_game.
  if (save_game)
    root_scene_changes::exit_game();
  else
    root_scene_changes::finish_game();
}

MURKMOOR_REGISTER_COMPONENT(btn_gotomain)

}  // namespace game
