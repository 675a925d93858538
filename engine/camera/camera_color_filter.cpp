/*
 * Lays a sprite over the view and varies its alpha. The event is read once, at creation, and kept
 * in shown_, so one recorded later starts no pulse. Each frame then resizes the sprite before
 * setting its alpha, which follows changes of the camera's size.
 */
#include "engine/camera/camera_color_filter.h"

#include "engine/display/clamped_time.h"
#include "engine/display/resolution_manager.h"
#include "engine/math/calculation.h"
#include "engine/math/motion.h"
#include "engine/root/root.h"

namespace game {

using motion::ping_pong;
using motion::smooth_step;

void camera_color_filter::describe(platform::ClassBuilder<camera_color_filter>& c) {
  c.field("sp_render", &camera_color_filter::sp_render)
      .field("event_active", &camera_color_filter::event_active)
      .field("speed", &camera_color_filter::speed);
}

// Without the event the renderer stays as the scene set it, pulse included.
void camera_color_filter::on_create() {
  if (!sp_render) sp_render = get_component<platform::SpriteRenderer>();
  if (!root::get_event(event_active)) return;
  shown_ = true;
  cover_view();
  calculation::change_alpha(alpha_min, sp_render.get());
  if (sp_render) sp_render->set_enabled(true);
}

void camera_color_filter::cover_view() {
  // The manager's values are half extents, measured from the view's centre, hence the doubling.
  _rect = {2 * resolution_manager::camera_width(), 2 * resolution_manager::camera_height()};
  object().set_local_scale({_rect.x, _rect.y, 1});
}

float camera_color_filter::pulse_alpha(float clock) const {
  // At speed 0.4 the phase rises for 2.5 clock units and falls for 2.5, one pulse every 5.
  return smooth_step(alpha_min, alpha_max, ping_pong(clock * speed, 1));
}

void camera_color_filter::frame_update() {
  if (!shown_) return;
  cover_view();
  calculation::change_alpha(pulse_alpha(clamped_time::Time_c()), sp_render.get());
}

MURKMOOR_REGISTER_COMPONENT(camera_color_filter)

}  // namespace game
