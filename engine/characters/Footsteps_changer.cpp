/*
 * Lends the player another pair of step sounds while their position lies inside one of this
 * object's colliders. The colliders are gathered once, at scene start.
 */
#include "engine/characters/Footsteps_changer.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Footsteps_changer::describe(platform::ClassBuilder<Footsteps_changer>& c) {
  c.field("sfx_1", &Footsteps_changer::sfx_1).field("sfx_2", &Footsteps_changer::sfx_2);
}

void Footsteps_changer::scene_start() {
  col_array.clear();
  for (platform::Collider* c : object().get_components<platform::Collider>())
    col_array.emplace_back(c);
  if (col_array.empty()) object().remove_component(this);
}

void Footsteps_changer::frame_update() {
  Game_Character* player = root::state().player_script.get();
  if (!player) return;
  platform::Vec2 at = player->object().position().xy();
  for (const auto& ref : col_array) {
    platform::Collider* col = ref.get();
    if (col && col->overlap_point(at)) {
      hit = true;
      if (player->sfx_altstep1 != sfx_1) {
        player->sfx_altstep1 = sfx_1;
        player->sfx_altstep2 = sfx_2;
      }
      return;
    }
    // The flag keeps idle zones from wiping sounds set by another zone. With the player in the
    // second of two colliders, the miss on the first clears the pair and the second sets it again
    // in the same pass.
    if (hit) {
      hit = false;
      player->sfx_altstep1 = nullptr;
      player->sfx_altstep2 = nullptr;
    }
  }
}

MURKMOOR_REGISTER_COMPONENT(Footsteps_changer)

}  // namespace game
