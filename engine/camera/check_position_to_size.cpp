/*
 * Places an object relative to the view's centre and edges, and scales it by how far the camera's
 * height differs from the default. on_create must run first, since it records the starting scale
 * and the default height that later frames use. Positioning happens at creation when an edge is
 * chosen, on request, and each frame when update_position is set.
 */
#include "engine/camera/check_position_to_size.h"

#include "engine/display/resolution_manager.h"

namespace game {

void check_position_to_size::describe(platform::ClassBuilder<check_position_to_size>& c) {
  c.field("top", &check_position_to_size::top)
      .field("bottom", &check_position_to_size::bottom)
      .field("right", &check_position_to_size::right)
      .field("left", &check_position_to_size::left)
      .field("update_position", &check_position_to_size::update_position)
      .field("scale_with_camera", &check_position_to_size::scale_with_camera)
      .field("keep_same_y", &check_position_to_size::keep_same_y)
      .field("keep_same_x", &check_position_to_size::keep_same_x)
      .field("scale_start_modifier_4_3_resolution",
             &check_position_to_size::scale_start_modifier_4_3_resolution)
      .field("back_hidder", &check_position_to_size::back_hidder)
      .field("offsetX", &check_position_to_size::offsetX)
      .field("offsetY", &check_position_to_size::offsetY)
      .op("corrige_position", &check_position_to_size::corrige_position);
}

void check_position_to_size::on_create() {
  scale_start = object().local_scale();
  camera_scale_start = resolution_manager::Default_camera_height();
  if (top || bottom || right || left) corrige_position();
}

void check_position_to_size::corrige_position() {
  platform::Vec2 centre = resolution_manager::camera_position();
  platform::Vec3 own = object().position();
  _newpos = {centre.x, centre.y, own.z};
  if (keep_same_y) _newpos.y = own.y;
  if (keep_same_x) _newpos.x = own.x;
  float h = resolution_manager::camera_height();
  float w = resolution_manager::camera_width();
  // Width and height are half extents, so adding one to the centre reaches an edge. A centre y of
  // 3, h of 5.4 and offsetY of -0.5 give 7.9.
  if (top) _newpos.y += h + offsetY;
  if (bottom) _newpos.y += offsetY - h;
  if (right) _newpos.x += w + offsetX;
  if (left) _newpos.x += offsetX - w;
  object().set_position(_newpos);
}

void check_position_to_size::frame_update() {
  if (update_position) corrige_position();
  if (!scale_with_camera) return;
  _calc_scale = resolution_manager::camera_height() / camera_scale_start;
  // Built from the starting scale, not the current one, so factors do not pile up over frames. A
  // height of 8.1 against a default of 5.4 gives 1.5.
  _newscale = scale_start * _calc_scale;
  // The comparison is exact, and the reduction applies only when a cover object is assigned.
  if (resolution_manager::camera_current_aspect() == 1.3333334f && back_hidder) {
    _newscale = _newscale * scale_start_modifier_4_3_resolution;
    back_hidder->set_active(true);
  }
  object().set_local_scale(_newscale);
}

MURKMOOR_REGISTER_COMPONENT(check_position_to_size)

}  // namespace game
