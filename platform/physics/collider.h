#pragma once
// The base of the 2D colliders. A collider registers with the pointer router
// while it is enabled on an active object, so the router never scans components.
//
// Point-inside rule: a point exactly on an edge (or vertex) counts as inside.
// The test is made in the collider's local space, through the object's world
// position, rotation and lossy scale (a negative scale mirrors the shape); an
// object with a zero x or y scale contains nothing.
#include <algorithm>
#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Collider : public Component {
  MURKMOOR_COMPONENT(Collider, Component)

 public:
  ~Collider() override;

  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset) { offset_ = offset; }

  // World-space point-inside test; does not look at enabled or active.
  virtual bool overlap_point(Vec2 world) const;
  // World-space axis-aligned bounds of the shape.
  virtual Bounds bounds() const = 0;

  // Registration with the router follows on_enabled / on_disabled.
  void on_enabled() final;
  void on_disabled() final;

 protected:
  // The shape test in the object's local space (offset not yet removed).
  virtual bool contains_local(Vec2 local) const = 0;
  // Bounds of local points taken to world space.
  template <class Points>
  Bounds world_bounds_of(const Points& local_points) const;

  Vec2 offset_;

 private:
  friend class PointerRouter;
  std::size_t router_slot_ = static_cast<std::size_t>(-1);
};

template <class Points>
Bounds Collider::world_bounds_of(const Points& local_points) const {
  Bounds b;
  bool first = true;
  for (Vec2 p : local_points) {
    Vec3 w = object().transform_point({p.x, p.y, 0});
    if (first) {
      b.min = b.max = w.xy();
      first = false;
      continue;
    }
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
  }
  if (first) b.min = b.max = object().position().xy();
  return b;
}

}  // namespace platform
