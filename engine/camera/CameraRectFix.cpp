/*
 * Registers a component that only holds resWidth, exposed as a field.
 */
#include "engine/camera/CameraRectFix.h"

namespace game {

void CameraRectFix::describe(platform::ClassBuilder<CameraRectFix>& c) {
  c.field("resWidth", &CameraRectFix::resWidth);
}

MURKMOOR_REGISTER_COMPONENT(CameraRectFix)

}  // namespace game
