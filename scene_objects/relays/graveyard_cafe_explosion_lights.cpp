#include "scene_objects/relays/graveyard_cafe_explosion_lights.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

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
  std::vector<std::string> lines;
  for (int n = 2; n <= 9; ++n) lines.push_back("walrus_alt_item_cafe_" + std::to_string(n));
  root::state().buffered_start_dialog = std::move(lines);
  root::set_screen_fade(0, 5, 5);
  root::change_scene("cript", true, true);
  // Read when the crypt's player is set up, which the deferred load makes
  // later than this call.
  root::state().player_spawn = "step_position_cript_cafe";
}

MURKMOOR_REGISTER_COMPONENT(graveyard_cafe_explosion_lights)

}  // namespace game
