/*
 * Tests the player's position against a collider each frame and hands the camera over only when
 * the player crosses its edge. Entering applies the zone's marker, leaving applies the player's
 * own. The flag on_cam remembers the side, so a marker is not applied again on each frame spent
 * inside.
 */
#include "engine/camera/Trigger_new_camera.h"

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Trigger_new_camera::describe(platform::ClassBuilder<Trigger_new_camera>& c) {
  c.field("new_cam", &Trigger_new_camera::new_cam)
      .field("col", &Trigger_new_camera::col)
      .field("only_imput_blocked", &Trigger_new_camera::only_imput_blocked);
}

void Trigger_new_camera::frame_update() {
  // Input gates entry alone: once on_cam is set, leaving still works after input is freed.
  if (only_imput_blocked && !on_cam && !root::Input_blocked()) return;
  root_state& s = root::state();
  Game_Character* player = s.player_script.get();
  if (!player) return;
  camera_movement* cam = s.main_camera_script.get();
  bool inside = col && col->overlap_point(player->object().position().xy());
  if (inside) {
    if (!on_cam)
      if (camera_position* marker = new_cam.get()) marker->set_camera(cam);
    on_cam = true;
  } else if (on_cam) {
    if (camera_position* own = player->camera_properties.get()) own->set_camera(cam);
    on_cam = false;
  }
}

MURKMOOR_REGISTER_COMPONENT(Trigger_new_camera)

}  // namespace game
