/*
 * Holds a list of outlines and decides point hits by casting a ray towards +x and counting
 * crossings, after an exact edge test.
 */
#include "platform/physics/polygon_collider.h"

#include <algorithm>

namespace platform {

MURKMOOR_REGISTER_COMPONENT(PolygonCollider)

void PolygonCollider::describe(ClassBuilder<PolygonCollider>& c) {
  c.field("offset", static_cast<Vec2 PolygonCollider::*>(&PolygonCollider::offset_))
      .field("outlines", &PolygonCollider::outlines_);
}

const std::vector<Vec2>& PolygonCollider::outline(std::size_t i) const {
  // Static, so the returned reference outlives the call.
  static const std::vector<Vec2> none;
  return i < outlines_.size() ? outlines_[i] : none;
}

void PolygonCollider::set_outline(std::size_t i, std::vector<Vec2> points) {
  // A resize may move the outlines, so references from outline() don't survive it.
  if (i >= outlines_.size()) outlines_.resize(i + 1);
  outlines_[i] = std::move(points);
}

namespace {

bool on_segment(Vec2 p, Vec2 a, Vec2 b) {
  float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  if (cross != 0.0f) return false;
  // A zero cross product puts p on the endless line; this limits it to the segment.
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

}  // namespace

bool PolygonCollider::contains_local(Vec2 local) const {
  Vec2 p = local - offset_;
  // Shared by all the outlines: a point inside an outer one and its hole flips it twice, back to
  // false.
  bool inside = false;
  for (const auto& path : outlines_) {
    std::size_t n = path.size();
    if (n < 3) continue;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      Vec2 a = path[i], b = path[j];
      if (on_segment(p, a, b)) return true;
      // Half-open crossing rule, so a vertex on the ray is counted once.
      if ((a.y > p.y) != (b.y > p.y)) {
        // The crossing condition ensures a.y != b.y, so this cannot divide by zero.
        float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (p.x < x) inside = !inside;
      }
    }
  }
  return inside;
}

Bounds PolygonCollider::bounds() const {
  std::vector<Vec2> points;
  for (const auto& path : outlines_)
    for (Vec2 v : path) points.push_back(v + offset_);
  return world_bounds_of(points);
}

}  // namespace platform
