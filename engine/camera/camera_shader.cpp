/*
 * Exposes the material path as a field and registers the component.
 */
#include "engine/camera/camera_shader.h"

namespace game {

void camera_shader::describe(platform::ClassBuilder<camera_shader>& c) {
  c.field("material", &camera_shader::material);
}

MURKMOOR_REGISTER_COMPONENT(camera_shader)

}  // namespace game
