/*
 * Small helpers that reach the player through the root state. A missing sprite leaves the layer
 * alone; a missing player skips the scene change, though the current director is still cleared.
 */
#include "engine/cutscenes/generic_director_steps.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/render/sprite_renderer.h"

namespace game::generic_director_steps {

Game_Character* player() {
  return root::state().player_script.get();
}

void set_player_layer(Game_Character& p, const char* layer) {
  if (platform::SpriteRenderer* sprite = p.sp_render.get()) sprite->set_sorting_layer(layer);
}

void leave_through_door() {
  root::state().current_cutscene_director = nullptr;
  if (Game_Character* p = player()) p->change_scene();
}

}  // namespace game::generic_director_steps
