/*
 * Drives the fade overlay as a small state machine in frame_update. end_scene activates the object
 * and fades to black; once the hold has run out, level_rdy goes false and the scene change is
 * confirmed. The overlay then stands still until start_scene sets level_rdy again and fades back
 * in, after which the object deactivates itself. The speed factors and the hold live in the shared
 * state, so they can be set before a fade begins.
 */
#include "engine/scenes/screen_fade_bh.h"

#include <algorithm>

#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"
#include "engine/scenes/loading_object_bh.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/run.h"

namespace game {

namespace {
// A slight step along z, so the overlay does not lie at exactly its target's depth.
constexpr platform::Vec3 kInFront{0, 0, 0.001f};
}

void screen_fade_bh::describe(platform::ClassBuilder<screen_fade_bh>& c) {
  c.field("loading_text", &screen_fade_bh::loading_text)
      .field("loading_text_script", &screen_fade_bh::loading_text_script)
      .field("fade", &screen_fade_bh::fade)
      .field("target", &screen_fade_bh::target)
      .field("speed_fade", &screen_fade_bh::speed_fade)
      .field("_alpha", &screen_fade_bh::_alpha)
      .field("slow", &screen_fade_bh::slow)
      .field("col_fadein", &screen_fade_bh::col_fadein)
      .field("_new_scene", &screen_fade_bh::_new_scene)
      .op("end_scene", &screen_fade_bh::end_scene)
      .op("start_scene", &screen_fade_bh::start_scene)
      .op("seek_target", &screen_fade_bh::seek_target);
}

screen_fade_bh_state& screen_fade_bh::state() {
  return platform::Run::current().state<screen_fade_bh_state>();
}

void screen_fade_bh::on_create() {
  object().set_persistent(true);
  root::state().screen_fader = this;
  sp_render = get_component<platform::SpriteRenderer>();
  coll = get_component<platform::BoxCollider>();
  if (platform::SpriteRenderer* sprite = sp_render.get()) sprite->set_color(col_fadein);
}

void screen_fade_bh::end_scene(const std::string& scene_name) {
  screen_fade_bh_state& s = state();
  if (!s.level_rdy)
    run().log().warning("scene change to '" + scene_name + "' dropped: a scene is still loading");
  slow = s.slow_end;
  // The factor applies to one fade only, so it returns to 1 once taken; start_scene does the same
  // with slow_start.
  s.slow_end = 1;
  if (platform::BoxCollider* c = coll.get()) c->set_enabled(true);
  _new_scene = scene_name;
  fade = true;
  _alpha = 0;
  object().set_active(true);
}

void screen_fade_bh::start_scene(float slow_factor) {
  screen_fade_bh_state& s = state();
  slow = s.slow_start * slow_factor;
  s.slow_start = 1;
  fade = false;
  if (platform::BoxCollider* c = coll.get()) c->set_enabled(false);
  _alpha = 1;
  s.level_rdy = true;
  set_loading_text(false);
}

// Null stops the following and leaves the overlay where it is.
void screen_fade_bh::seek_target(platform::Object* new_target) {
  target = new_target;
  if (new_target) object().set_position(new_target->position() + kInFront);
}

void screen_fade_bh::change_color(platform::Color colour) {
  col_fadein = {colour.r, colour.g, colour.b, 0};
  if (platform::SpriteRenderer* sprite = sp_render.get()) sprite->set_color(col_fadein);
}

void screen_fade_bh::set_loading_text(bool v) {
  if (!root::state().mobile) return;
  if (platform::Object* text = loading_text.get()) text->set_active(v);
}

void screen_fade_bh::frame_update() {
  screen_fade_bh_state& s = state();
  if (!s.level_rdy) return;
  if (platform::Object* t = target.get()) object().set_position(t->position() + kInFront);

  float dt = run().delta_time();
  // At speed 10, factor 1 and 0.02 seconds per frame, alpha moves by 0.2, so a fade takes about
  // five frames; factor 0.5 doubles that. _alpha itself may run past 0 or 1, and only the clamped
  // value is shown.
  _alpha += slow * speed_fade * dt * (fade ? 1.0f : -1.0f);
  float shown = std::clamp(_alpha, 0.0f, 1.0f);
  platform::SpriteRenderer* sprite = sp_render.get();
  if (sprite) sprite->set_alpha(shown);

  if (shown >= 0.98f && fade) {
    if (sprite) sprite->set_color({col_fadein.r, col_fadein.g, col_fadein.b, 1});
    // Counts only while black. With no hold set, the change goes ahead in the same frame that
    // black is reached.
    s.time_to_change -= dt;
    if (s.time_to_change <= 0) {
      // Must come before the confirmation: start_scene may run inside that call and set the flag
      // to true, which a later false would undo, leaving the overlay waiting.
      s.level_rdy = false;
      // Shown before the change is confirmed: a change that needs no load fades
      // back in at once and must be able to hide it again.
      set_loading_text(true);
      root_scene_changes::confirm_scene_change(_new_scene);
    }
  }

  // A colour from change_color lasts for one fade, so black returns here. The object then stays
  // inactive until end_scene wakes it.
  if (!fade && shown <= 0.02f) {
    col_fadein = {0, 0, 0, 0};
    if (sprite) sprite->set_color(col_fadein);
    object().set_active(false);
  }
}

MURKMOOR_REGISTER_COMPONENT(screen_fade_bh)

}  // namespace game
