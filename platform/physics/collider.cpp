#include "platform/physics/collider.h"

#include "platform/core/run.h"
#include "platform/input/pointer_router.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(Collider)

Collider::~Collider() {
  // Normally on_disabled has already unregistered it; this keeps the router
  // from ever holding a dangling collider.
  if (router_slot_ != static_cast<std::size_t>(-1)) run().pointer().remove(this);
}

bool Collider::overlap_point(Vec2 world) const {
  Vec3 s = object().lossy_scale();
  if (s.x == 0.0f || s.y == 0.0f) return false;
  Vec3 local = object().inverse_transform_point({world.x, world.y, 0});
  return contains_local({local.x, local.y});
}

void Collider::on_enabled() {
  run().pointer().add(this);
}

void Collider::on_disabled() {
  run().pointer().remove(this);
}

}  // namespace platform
