/*
 * Plays a sequence as a chain of delayed calls: scene_start blocks input and hides the player,
 * play_movie follows after a delay of 1, and change_screen after a further 3, so the scene change
 * is requested 4 after the start. The delayed steps are named by text, which must match the
 * operations in describe().
 */
#include "scene_objects/relays/graveyard_cafe_explosion_lights.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "scene_objects/kit/line_series.h"

namespace game {

void graveyard_cafe_explosion_lights::describe(
    platform::ClassBuilder<graveyard_cafe_explosion_lights>& c) {
  using G = graveyard_cafe_explosion_lights;
  c.field("lights_anim", &G::lights_anim)
      .field("sfx_expl", &G::sfx_expl)
      .field("event_name", &G::event_name)
      .op("play_movie", &G::play_movie)
      .op("change_screen", &G::change_screen);
}

void graveyard_cafe_explosion_lights::scene_start() {
  // This event name must stay spelled as in the add_event call below, or the sequence would play
  // again on the next visit.
  if (root::get_event("graveyard_cafe_ligths") || !root::get_event("walawake")) return;
  root::set_Input_blocked(true);
  if (Game_Character* player = root::state().player_script.get()) player->hide_body();
  root::add_event("graveyard_cafe_ligths");
  invoke("play_movie", 1.0f);
}

void graveyard_cafe_explosion_lights::play_movie() {
  if (platform::Animator* a = lights_anim.get()) a->set_enabled(true);
  music_manager::play_sound(sfx_expl);
  invoke("change_screen", 3.0f);
}

void graveyard_cafe_explosion_lights::change_screen() {
  root::state().buffered_start_dialog = line_series("walrus_alt_item_cafe_", 2, 9);
  root::set_screen_fade(0, 5, 5);
  root::change_scene("cript", true, true);
  // Read when the crypt's player is set up, which the deferred load makes
  // later than this call.
  root::state().player_spawn = "step_position_cript_cafe";
}

MURKMOOR_REGISTER_COMPONENT(graveyard_cafe_explosion_lights)

}  // namespace game
