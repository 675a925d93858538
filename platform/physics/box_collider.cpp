/*
 * Tests points against a box and reports its world bounds, leaving to the base class the transform
 * of points in either direction.
 */
#include "platform/physics/box_collider.h"

#include <array>
#include <cmath>

namespace platform {

MURKMOOR_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  c.field("offset", static_cast<Vec2 BoxCollider::*>(&BoxCollider::offset_))
      .field("size", &BoxCollider::size_);
}

bool BoxCollider::contains_local(Vec2 local) const {
  // A negative size counts by magnitude: -2 spans 1 to each side. bounds() can skip this, since
  // world_bounds_of sorts the corners by min and max.
  float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
  float dx = local.x - offset_.x, dy = local.y - offset_.y;
  return dx >= -hx && dx <= hx && dy >= -hy && dy <= hy;
}

Bounds BoxCollider::bounds() const {
  float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  std::array<Vec2, 4> corners = {
      Vec2{offset_.x - hx, offset_.y - hy}, Vec2{offset_.x + hx, offset_.y - hy},
      Vec2{offset_.x + hx, offset_.y + hy}, Vec2{offset_.x - hx, offset_.y + hy}};
  return world_bounds_of(corners);
}

}  // namespace platform
