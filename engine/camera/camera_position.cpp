/*
 * Copies a marker's framing into the camera. Nothing moves here: the camera acts on the new goals
 * in its own steps or instant calls.
 */
#include "engine/camera/camera_position.h"

#include "engine/camera/camera_movement.h"

namespace game {

void camera_position::describe(platform::ClassBuilder<camera_position>& c) {
  c.field("new_zoom", &camera_position::new_zoom)
      .field("aproach_speed", &camera_position::aproach_speed)
      .field("zoom_speed", &camera_position::zoom_speed);
}

void camera_position::set_camera(camera_movement* _camera) {
  // Callers may pass the result of an empty reference.
  if (!_camera) return;
  if (aproach_speed != 0) _camera->camera_speed = aproach_speed;
  if (zoom_speed != 0) _camera->camera_zoom_speed = zoom_speed;
  _camera->target_zoom = new_zoom;
  _camera->camera_target = &object();
}

MURKMOOR_REGISTER_COMPONENT(camera_position)

}  // namespace game
