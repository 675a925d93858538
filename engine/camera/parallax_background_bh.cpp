/*
 * Sets the background to the camera's position times a factor, at scene start and on each frame. A
 * factor of 0 holds it at the origin, 1 keeps it centred on the camera.
 */
#include "engine/camera/parallax_background_bh.h"

#include "engine/camera/camera_movement.h"
#include "engine/root/root.h"

namespace game {

void parallax_background_bh::describe(platform::ClassBuilder<parallax_background_bh>& c) {
  c.field("parallax_strenght", &parallax_background_bh::parallax_strenght);
}

void parallax_background_bh::follow() {
  camera_movement* cam = root::state().main_camera_script.get();
  if (!cam) return;
  platform::Vec3 p = cam->object().position();
  // A camera at x 10 with strength 0.3 puts the background at x 3.
  _new_position = {p.x * parallax_strenght, p.y * parallax_strenght};
  object().set_position({_new_position.x, _new_position.y, 0});
}

MURKMOOR_REGISTER_COMPONENT(parallax_background_bh)

}  // namespace game
