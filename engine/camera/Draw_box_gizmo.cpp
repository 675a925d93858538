/*
 * Registers a component that holds a box size, exposed as a field.
 */
#include "engine/camera/Draw_box_gizmo.h"

namespace game {

void Draw_box_gizmo::describe(platform::ClassBuilder<Draw_box_gizmo>& c) {
  c.field("size", &Draw_box_gizmo::size);
}

MURKMOOR_REGISTER_COMPONENT(Draw_box_gizmo)

}  // namespace game
