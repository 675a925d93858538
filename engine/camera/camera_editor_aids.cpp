/*
 * Exposes the settings of four drawing aids as fields and registers their types. Only the camera
 * box computes anything: each frame it derives its size from a marker's zoom and the main camera's
 * aspect, so it follows changes to either.
 */
#include "engine/camera/camera_editor_aids.h"

#include "engine/camera/camera_position.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

void Draw_box_gizmo::describe(platform::ClassBuilder<Draw_box_gizmo>& c) {
  c.field("size", &Draw_box_gizmo::size);
}

void Draw_camera_position_box::describe(platform::ClassBuilder<Draw_camera_position_box>& c) {
  c.field("cam_settings", &Draw_camera_position_box::cam_settings);
}

void Draw_camera_position_box::frame_update() {
  camera_position* marker = cam_settings.get();
  platform::Camera* cam = platform::Camera::main(run());
  // Without a marker or a main camera the box keeps its last size.
  if (!marker || !cam) return;
  // The zoom is an orthographic size, half the view's height. A zoom of 5.4 gives a height of 10.8
  // and, at 16:9, a width of 19.2.
  float height = 2 * marker->new_zoom;
  size = {height * cam->aspect(), height, 0};
}

void Draw_sphere_gizmo::describe(platform::ClassBuilder<Draw_sphere_gizmo>& c) {
  c.field("sphere_color", &Draw_sphere_gizmo::sphere_color)
      .field("draw_horizon", &Draw_sphere_gizmo::draw_horizon)
      .field("draw_target", &Draw_sphere_gizmo::draw_target);
}

void Draw_arrow_with_center::describe(platform::ClassBuilder<Draw_arrow_with_center>& c) {
  c.field("color", &Draw_arrow_with_center::color)
      .field("_center", &Draw_arrow_with_center::_center)
      .field("_angle", &Draw_arrow_with_center::_angle);
}

MURKMOOR_REGISTER_COMPONENT(Draw_box_gizmo)
MURKMOOR_REGISTER_COMPONENT(Draw_camera_position_box)
MURKMOOR_REGISTER_COMPONENT(Draw_sphere_gizmo)
MURKMOOR_REGISTER_COMPONENT(Draw_arrow_with_center)

}  // namespace game
