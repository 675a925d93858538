#include "platform/input/tap_point.h"

#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/physics/collider.h"

namespace platform {

std::optional<Vec2> tap_point(Run& run, const Object& object) {
  Camera* cam = Camera::main(run);
  if (!cam) return std::nullopt;
  auto* collider = object.get_component<Collider>();
  if (!collider) return std::nullopt;
  Vec2 c = collider->bounds().center();
  return cam->world_to_screen({c.x, c.y, 0}).xy();
}

}  // namespace platform
