/*
 * Eases the camera's orthographic size towards target_zoom frame by frame.
 */
#include "engine/camera/Effect_zoom_camera.h"

#include <cmath>

#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/core/run.h"

namespace game {

void Effect_zoom_camera::describe(platform::ClassBuilder<Effect_zoom_camera>& c) {
  c.field("target_zoom", &Effect_zoom_camera::target_zoom)
      .field("cam_speed", &Effect_zoom_camera::cam_speed)
      .field("close_limit", &Effect_zoom_camera::close_limit)
      .field("main", &Effect_zoom_camera::main)
      .op("set_zoom", &Effect_zoom_camera::set_zoom)
      .op("set_speed", &Effect_zoom_camera::set_speed);
}

void Effect_zoom_camera::scene_start() {
  // Zero counts as unset for both values; cam_speed is a divisor in frame_update, so it needs a
  // non-zero value.
  if (target_zoom == 0) target_zoom = 5.4f;
  if (cam_speed == 0) cam_speed = 0.5f;
  if (screen_fade_bh* fader = root::state().screen_fader.get()) fader->seek_target(&object());
}

void Effect_zoom_camera::frame_update() {
  platform::Camera* cam = main.get();
  if (!cam) return;
  float size = cam->orthographic_size();
  // The step shrinks with the gap, so the last bit is snapped. From 10 towards 5 with cam_speed
  // 0.5 and a 0.02 s frame, the size drops by 0.2 to 9.8; a larger cam_speed is slower.
  if (std::fabs(size - target_zoom) < close_limit)
    size = target_zoom;
  else
    size = size + (target_zoom - size) / cam_speed * run().delta_time();
  cam->set_orthographic_size(size);
}

MURKMOOR_REGISTER_COMPONENT(Effect_zoom_camera)

}  // namespace game
