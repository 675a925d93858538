/*
 * Exposes one setting for each of two components, a material path and a width, and registers both
 * types.
 */
#include "engine/camera/camera_view_passes.h"

namespace game {

void camera_shader::describe(platform::ClassBuilder<camera_shader>& c) {
  c.field("material", &camera_shader::material);
}

void CameraRectFix::describe(platform::ClassBuilder<CameraRectFix>& c) {
  c.field("resWidth", &CameraRectFix::resWidth);
}

MURKMOOR_REGISTER_COMPONENT(camera_shader)
MURKMOOR_REGISTER_COMPONENT(CameraRectFix)

}  // namespace game
