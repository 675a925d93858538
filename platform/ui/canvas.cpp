#include "platform/ui/canvas.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(Canvas)

void Canvas::describe(ClassBuilder<Canvas>& c) {
  c.field("mode", &Canvas::mode_)
      .field("render_camera", &Canvas::render_camera_)
      .field("plane_distance", &Canvas::plane_distance_)
      .field("sorting_order", &Canvas::sorting_order_);
}

}  // namespace platform
