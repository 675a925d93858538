/*
 * Hit-tests a circle in world space, overriding the base class's route through the inverse
 * transform, so that the test and the bounds share one centre and one radius.
 */
#include "platform/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(CircleCollider)

void CircleCollider::describe(ClassBuilder<CircleCollider>& c) {
  c.field("offset", static_cast<Vec2 CircleCollider::*>(&CircleCollider::offset_))
      .field("radius", &CircleCollider::radius_);
}

Vec2 CircleCollider::world_centre() const {
  return object().transform_point({offset_.x, offset_.y, 0}).xy();
}

float CircleCollider::world_radius() const {
  Vec3 s = object().lossy_scale();
  // Radius 0.5 under scale (2, -3) gives 0.5 * 3 = 1.5.
  return std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider::overlap_point(Vec2 world) const {
  Vec3 s = object().lossy_scale();
  // With one axis at zero the other would still yield a radius, so this needs its own check.
  if (s.x == 0.0f || s.y == 0.0f) return false;
  Vec2 d = world - world_centre();
  float r = world_radius();
  return d.x * d.x + d.y * d.y <= r * r;
}

bool CircleCollider::contains_local(Vec2 local) const {
  Vec2 d = local - offset_;
  return d.x * d.x + d.y * d.y <= radius_ * radius_;
}

Bounds CircleCollider::bounds() const {
  Vec2 c = world_centre();
  float r = world_radius();
  return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

}  // namespace platform
