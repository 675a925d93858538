/*
 * Registers a component that holds an arrow's colour, centre object and angle, exposed as fields.
 */
#include "engine/camera/Draw_arrow_with_center.h"

namespace game {

void Draw_arrow_with_center::describe(platform::ClassBuilder<Draw_arrow_with_center>& c) {
  c.field("color", &Draw_arrow_with_center::color)
      .field("_center", &Draw_arrow_with_center::_center)
      .field("_angle", &Draw_arrow_with_center::_angle);
}

MURKMOOR_REGISTER_COMPONENT(Draw_arrow_with_center)

}  // namespace game
