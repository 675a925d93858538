/*
 * Tints the player's sprite while the player is inside this object's collider. The frame update
 * tests the player's position and records it together with the hit flag; the end-of-frame pass
 * turns the recorded position into a brightness and writes the colour. The centre is read once at
 * startup, so moving it later has no effect.
 */
#include "engine/characters/Player_ligth_probe.h"

#include <algorithm>
#include <cmath>

#include "engine/characters/Game_Character.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"

namespace game {

namespace {
float length(platform::Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
}  // namespace

void Player_ligth_probe::describe(platform::ClassBuilder<Player_ligth_probe>& c) {
  c.field("tint", &Player_ligth_probe::tint)
      .field("center", &Player_ligth_probe::center)
      .field("ligth_strength", &Player_ligth_probe::ligth_strength)
      .field("min_ligth", &Player_ligth_probe::min_ligth)
      .field("test_x_axis", &Player_ligth_probe::test_x_axis)
      .field("test_y_axis", &Player_ligth_probe::test_y_axis)
      .field("reset_if_exit", &Player_ligth_probe::reset_if_exit);
}

void Player_ligth_probe::scene_start() {
  col = get_component<platform::Collider>();
  if (!col) {
    object().remove_component(this);
    return;
  }
  if (!center) center = &object();
  _center = center->position();
}

void Player_ligth_probe::frame_update() {
  Game_Character* player = root::state().player_script.get();
  if (!player || !col) return;
  platform::Vec3 at = player->object().position();
  if (col->overlap_point(at.xy())) {
    hit = true;
    _last_position = at;
    return;
  }
  // The flag is cleared right after this, so white is written once on leaving and not on each
  // frame spent outside.
  if (hit && reset_if_exit) calculation::change_color(1, 1, 1, 1, player->sp_render.get());
  hit = false;
}

// A strength of 0 or less has no fading distance: full light everywhere.
float Player_ligth_probe::light() const {
  float d;
  if (!test_y_axis)
    d = std::fabs(_center.x - _last_position.x);
  else if (test_x_axis)
    d = std::fabs(length(_center) - length(_last_position));
  else
    d = std::fabs(_center.y - _last_position.y);
  // With ligth_strength 5 and min_ligth 0.2, a distance of 2.5 gives a ratio of 0.5 and a light of
  // 0.2 + 0.8 * 0.5 = 0.6. From a distance of 5 on, the cap holds the light at 1.
  float ratio = ligth_strength > 0 ? std::min(d / ligth_strength, 1.0f) : 1.0f;
  return min_ligth + (1 - min_ligth) * ratio;
}

void Player_ligth_probe::end_of_frame() {
  if (!hit) return;
  Game_Character* player = root::state().player_script.get();
  if (!player) return;
  float l = light();
  calculation::change_color(l * tint.r, l * tint.g, l * tint.b, 1, player->sp_render.get());
}

MURKMOOR_REGISTER_COMPONENT(Player_ligth_probe)

}  // namespace game
