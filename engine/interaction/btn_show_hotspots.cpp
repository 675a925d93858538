/*
 * Swaps the button's picture as the pointer comes and goes, and asks root to show the scene's
 * hotspots on a click and to hide them on leaving.
 */
#include "engine/interaction/btn_show_hotspots.h"

#include "engine/hooks/interaction_hooks.h"
#include "engine/root/root.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void btn_show_hotspots::describe(platform::ClassBuilder<btn_show_hotspots>& c) {
  c.field("spr_normal", &btn_show_hotspots::spr_normal)
      .field("spr_over", &btn_show_hotspots::spr_over)
      .field("sp_render", &btn_show_hotspots::sp_render);
}

void btn_show_hotspots::pointer_click() {
  // The achievement hook runs on each click, before the markers are shown.
  interaction_hooks::call_achievements_weak();
  root::show_hotspots();
}

void btn_show_hotspots::pointer_enter() {
  if (platform::SpriteRenderer* r = sp_render.get()) r->set_sprite(spr_over);
}

void btn_show_hotspots::pointer_exit() {
  if (platform::SpriteRenderer* r = sp_render.get()) r->set_sprite(spr_normal);
  // Runs on each exit, even if no click showed the markers.
  root::hide_hotspots();
}

MURKMOOR_REGISTER_COMPONENT(btn_show_hotspots)

}  // namespace game
