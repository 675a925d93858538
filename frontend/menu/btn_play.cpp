/*
 * Starts a new game, stops the music and goes straight to the intro movie, with neither a slot
 * number nor the difficulty scene involved.
 */
#include "frontend/menu/btn_play.h"

#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"
#include "engine/saves/saveload_bh.h"
#include "engine/sound/music_manager.h"

namespace game {

void btn_play::describe(platform::ClassBuilder<btn_play>& c) {
  c.op("click", &btn_play::click);
}

void btn_play::click() {
  saveload_bh::start_new_game();
  music_manager::stop_music();
  root::change_scene("Intro_movie", false, true);
}

MURKMOOR_REGISTER_COMPONENT(btn_play)

}  // namespace game
