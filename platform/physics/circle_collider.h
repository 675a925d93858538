#pragma once
// A circle around `offset`. Under a non-uniform scale it stays a circle whose
// radius is scaled by the larger of |scale x| and |scale y|.
#include "platform/physics/collider.h"

namespace platform {

class CircleCollider : public Collider {
  MURKMOOR_COMPONENT(CircleCollider, Collider)

 public:
  static void describe(ClassBuilder<CircleCollider>& c);

  float radius() const { return radius_; }
  void set_radius(float radius) { radius_ = radius; }

  bool overlap_point(Vec2 world) const override;
  Bounds bounds() const override;

 protected:
  bool contains_local(Vec2 local) const override;

 private:
  Vec2 world_centre() const;
  float world_radius() const;

  float radius_ = 0.5f;
};

}  // namespace platform
