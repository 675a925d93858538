/*
 * Alters the map once at scene start if the fire event is set: listed renderers get the tint, then
 * each flame is stretched and lifted. The flame changes build on current values, so running this
 * twice on the same objects would add up.
 */
#include "scene_objects/relays/map_town_burn.h"

#include <cmath>

#include "engine/root/root.h"

namespace game {

void map_town_burn::describe(platform::ClassBuilder<map_town_burn>& c) {
  c.field("red_mat", &map_town_burn::red_mat)
      .field("red_mat_target", &map_town_burn::red_mat_target)
      .field("candle_fire", &map_town_burn::candle_fire);
}

void map_town_burn::scene_start() {
  if (!root::get_event("city_fire_enabled")) return;
  for (i = 0; i < static_cast<int>(red_mat_target.size()); ++i)
    if (platform::SpriteRenderer* r = red_mat_target[static_cast<std::size_t>(i)].get())
      r->set_color(red_mat);
  for (i = 0; i < static_cast<int>(candle_fire.size()); ++i) {
    platform::Object* flame = candle_fire[static_cast<std::size_t>(i)].get();
    if (!flame) continue;
    const platform::Vec3 s = flame->local_scale();
    // A height scale of 1 becomes 1.8, while z becomes 1 whatever it was.
    flame->set_local_scale({s.x, 1.8f * s.y, 1});
    // Up along the flame's own axis, however it is turned.
    const float turn = flame->rotation() * 3.14159265f / 180.0f;
    platform::Vec3 at = flame->position();
    // Unturned, the flame moves 0.2 straight up; at 90 degrees it moves 0.2 toward negative x.
    at.x -= 0.2f * std::sin(turn);
    at.y += 0.2f * std::cos(turn);
    flame->set_position(at);
  }
}

MURKMOOR_REGISTER_COMPONENT(map_town_burn)

}  // namespace game
