/*
 * Implements two menu buttons: one begins a new game and goes to the intro movie, the other leaves
 * the current scene and hides itself in the main menu.
 */
#include "frontend/menu/menu_buttons.h"

#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"
#include "engine/saves/saveload_bh.h"
#include "engine/sound/music_manager.h"

namespace game {

void btn_play::describe(platform::ClassBuilder<btn_play>& c) {
  c.op("click", &btn_play::click);
}

void btn_play::click() {
  // The new game is set up before the scene change is requested.
  saveload_bh::start_new_game();
  music_manager::stop_music();
  root::change_scene("Intro_movie", false, true);
}

void btn_gotomain::describe(platform::ClassBuilder<btn_gotomain>& c) {
  c.field("save_game", &btn_gotomain::save_game).op("click", &btn_gotomain::click);
}

void btn_gotomain::on_create() {
  if (root_scene_changes::get_scene_name() == "main_menu") object().set_active(false);
}

void btn_gotomain::click() {
  // The default, true, takes the exit_game route.
  if (save_game)
    root_scene_changes::exit_game();
  else
    root_scene_changes::finish_game();
}

MURKMOOR_REGISTER_COMPONENT(btn_play)
MURKMOOR_REGISTER_COMPONENT(btn_gotomain)

}  // namespace game
