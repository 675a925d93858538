#pragma once
// One or more closed outlines (paths of points, in the object's local space,
// moved by `offset`). Outlines combine by the even-odd rule: an outline inside
// another cuts a hole; separate outlines are separate areas. A point on any
// outline's edge counts as inside. Outlines of fewer than three points hold nothing.
#include <cstddef>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

class PolygonCollider : public Collider {
  MURKMOOR_COMPONENT(PolygonCollider, Collider)

 public:
  static void describe(ClassBuilder<PolygonCollider>& c);

  std::size_t outline_count() const { return outlines_.size(); }
  // Empty when there is no outline `i`.
  const std::vector<Vec2>& outline(std::size_t i) const;
  // Grows the outline list when `i` is past its end.
  void set_outline(std::size_t i, std::vector<Vec2> points);
  void set_outline_count(std::size_t n) { outlines_.resize(n); }

  Bounds bounds() const override;

 protected:
  bool contains_local(Vec2 local) const override;

 private:
  std::vector<std::vector<Vec2>> outlines_;
};

}  // namespace platform
