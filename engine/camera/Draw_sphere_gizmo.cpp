/*
 * Registers a component that holds a sphere's colour and two drawing flags, exposed as fields.
 */
#include "engine/camera/Draw_sphere_gizmo.h"

namespace game {

void Draw_sphere_gizmo::describe(platform::ClassBuilder<Draw_sphere_gizmo>& c) {
  c.field("sphere_color", &Draw_sphere_gizmo::sphere_color)
      .field("draw_horizon", &Draw_sphere_gizmo::draw_horizon)
      .field("draw_target", &Draw_sphere_gizmo::draw_target);
}

MURKMOOR_REGISTER_COMPONENT(Draw_sphere_gizmo)

}  // namespace game
