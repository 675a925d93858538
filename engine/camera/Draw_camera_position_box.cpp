/*
 * Keeps a box as large as the main camera's view would be at the zoom of a framing marker.
 */
#include "engine/camera/Draw_camera_position_box.h"

#include "engine/camera/camera_position.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

void Draw_camera_position_box::describe(platform::ClassBuilder<Draw_camera_position_box>& c) {
  c.field("cam_settings", &Draw_camera_position_box::cam_settings);
}

void Draw_camera_position_box::frame_update() {
  camera_position* marker = cam_settings.get();
  platform::Camera* cam = platform::Camera::main(run());
  if (!marker || !cam) return;
  // Orthographic zoom is half the view height: a new_zoom of 5 at aspect 1.6 gives 16 by 10.
  float height = 2 * marker->new_zoom;
  size = {height * cam->aspect(), height, 0};
}

MURKMOOR_REGISTER_COMPONENT(Draw_camera_position_box)

}  // namespace game
