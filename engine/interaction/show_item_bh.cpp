/*
 * Runs one icon on a single clock, time_acum, checked against three thresholds: when to leave the
 * player, when to start fading in and when to turn to fading out. init must come first, since it
 * shifts those thresholds, sets the target and makes the icon transparent. frame_update then moves
 * and fades it, and destroys the object at the end.
 */
#include "engine/interaction/show_item_bh.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void show_item_bh::describe(platform::ClassBuilder<show_item_bh>& c) {
  using S = show_item_bh;
  c.field("sp_render", &S::sp_render)
      .field("alpha_speed", &S::alpha_speed)
      .field("move_speed", &S::move_speed)
      .field("time_to_escape", &S::time_to_escape)
      .field("time_to_destroy", &S::time_to_destroy)
      .field("time_to_fade", &S::time_to_fade);
}

// Prefers the player's camera marker, then the player's own position; without a player the icon
// stays where it is.
platform::Vec3 show_item_bh::start_point() const {
  Game_Character* player = root::state().player_script.get();
  if (!player) return object().position();
  if (camera_position* marker = player->camera_properties.get()) return marker->object().position();
  return player->object().position();
}

float show_item_bh::init(platform::SpriteRef sprite, float delay, float increment) {
  root_state& s = root::state();
  Inventory_bh* panel = s.inventory.get();
  // Icons only show while the panel is off (input blocked); with the panel on
  // the player sees the item arrive in it.
  if (!sp_render || !panel || panel->object().active_self()) {
    object().destroy();
    return 0;
  }
  // All three shift together, so the gaps between them hold: a delay of 0.5 turns 0.8, 0.1 and 1.6
  // into 1.3, 0.6 and 2.1. The delay is added to the fields, so a second init would add it again.
  time_to_escape += delay;
  time_to_fade += delay;
  time_to_destroy += delay;
  platform::Vec3 at = start_point();
  object().set_position({at.x, at.y, object().position().z});
  object().set_local_scale(panel->object().local_scale());
  target_posi = panel->object().position().xy();
  sp_render->set_sprite(std::move(sprite));
  sp_render->set_alpha(0);
  // With delay 0.5 and increment 0.3 the next icon may start at 0.8; during a dialog tree it gets
  // 0.5 too, so the icons are not staggered.
  return s.current_dialog_tree ? delay : delay + increment;
}

void show_item_bh::frame_update() {
  const float dt = run().delta_time();
  time_acum += dt;
  if (time_acum < time_to_escape) {
    // Read again on each waiting frame, so the icon follows a walking player.
    platform::Vec3 at = start_point();
    object().set_position({at.x, at.y, object().position().z});
  } else {
    platform::Vec3 here = object().position();
    const float dx = target_posi.x - here.x;
    const float dy = target_posi.y - here.y;
    // Speed is proportional to the distance left, which gives the slowing glide: 4 units away at
    // move_speed 5 makes 20 units a second, 1 unit away makes 5.
    soft_speed = std::sqrt(dx * dx + dy * dy) * move_speed;
    Inventory_bh* panel = root::state().inventory.get();
    if (Inventory_bh* p = panel; p && p->show_item_position)
      target_posi = p->show_item_position->position().xy();
    const float tx = target_posi.x - here.x;
    const float ty = target_posi.y - here.y;
    const float dist = std::sqrt(tx * tx + ty * ty);
    const float step = soft_speed * dt;
    // Lands on the target when the step would reach or pass it; taking zero distance here also
    // keeps the division below defined.
    if (dist <= step || dist == 0)
      object().set_position({target_posi.x, target_posi.y, here.z});
    else
      object().set_position({here.x + tx * (step / dist), here.y + ty * (step / dist), here.z});
  }
  if (time_acum > time_to_destroy) fade = false;
  platform::SpriteRenderer* r = sp_render.get();
  if (!r) return;
  if (time_acum > time_to_fade) {
    // The shown alpha is the state: clamped, so a long fade-in never delays the fade-out.
    float a = r->alpha() + (fade ? alpha_speed : -alpha_speed) * dt;
    r->set_alpha(std::clamp(a, 0.0f, 1.0f));
  }
  // Alpha is also 0 before the fade-in, so the fade flag must be tested too or the icon would
  // vanish at once.
  if (!fade && r->alpha() <= 0) object().destroy();
}

MURKMOOR_REGISTER_COMPONENT(show_item_bh)

}  // namespace game
