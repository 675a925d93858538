/*
 * Checks which points a box, circle or polygon collider holds once its object is moved, turned,
 * scaled or nested under a parent. Each test places an object, adds one collider with local offset
 * and shape, and probes world points on both sides of the expected border. Points on a border
 * count as inside, so many probes sit exactly on an edge and others just past it. The last test
 * checks the world bounds of the same shapes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "support/run_fixture.h"

namespace {

using platform::Collider;
using platform::Vec2;
using platform::Vec3;

// An empty {} is the identity: at the origin, not turned, scale 1. Rotation is in degrees,
// counter-clockwise.
struct Placement {
  Vec3 position;
  float rotation = 0;
  Vec3 scale{1, 1, 1};
};

class ColliderPointInside : public testkit::RunTest {
 protected:
  // Makes a new object on every call, so a test can hold several colliders that do not share a
  // transform.
  platform::Object* place(const Placement& p) {
    platform::Object* o = run().create_object("shape");
    o->set_position(p.position);
    o->set_rotation(p.rotation);
    o->set_local_scale(p.scale);
    return o;
  }
  Collider* box(const Placement& p, Vec2 offset, Vec2 size) {
    auto* c = place(p)->add_component<platform::BoxCollider>();
    c->set_offset(offset);
    c->set_size(size);
    return c;
  }
  Collider* circle(const Placement& p, Vec2 offset, float radius) {
    auto* c = place(p)->add_component<platform::CircleCollider>();
    c->set_offset(offset);
    c->set_radius(radius);
    return c;
  }
  // A triangle and, apart from it, a square: two outlines, no hole.
  Collider* two_outlines(const Placement& p) {
    auto* c = place(p)->add_component<platform::PolygonCollider>();
    // The triangle's slanted edge is the line x + y = 4, against which the polygon probes are
    // worked out.
    c->set_outline(0, {{0, 0}, {4, 0}, {0, 4}});
    c->set_outline(1, {{10, 0}, {12, 0}, {12, 2}, {10, 2}});
    return c;
  }
};

struct Probe {
  const char* what;
  Vec2 point;
  bool inside;
};

// EXPECT lets the loop go on after a miss, so one run lists every wrong probe with its label and
// point.
void expect_probes(const Collider& c, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(c.overlap_point(p.point), p.inside)
        << p.what << " (" << p.point.x << ", " << p.point.y << ")";
}

TEST_F(ColliderPointInside, Box) {
  Collider* c = box({}, {1, 0}, {2, 1});  // x in [0, 2], y in [-0.5, 0.5]
  expect_probes(*c, {{"centre", {1, 0}, true},
                     {"near corner", {1.99f, 0.49f}, true},
                     {"right edge", {2, 0}, true},
                     {"corner", {0, -0.5f}, true},
                     {"just right", {2.001f, 0}, false},
                     {"just below", {1, -0.501f}, false},
                     {"origin side edge", {0, 0}, true},
                     {"left of it", {-0.001f, 0}, false}});
}

TEST_F(ColliderPointInside, BoxRotatedAndMoved) {
  // Turned a quarter: the long side runs along y.
  Collider* c = box({{10, 0, 0}, 90}, {0, 0}, {4, 1});
  expect_probes(*c, {{"along the long side", {10, 1.9f}, true},
                     {"past the short side", {11.9f, 0}, false},
                     {"inside narrow", {10.4f, -1.9f}, true},
                     {"outside narrow", {10.6f, 0}, false}});
}

TEST_F(ColliderPointInside, NegativeScaleMirrorsTheOffset) {
  // Local box x in [0.5, 1.5]; scale -2 puts it at x in [-3, -1].
  Collider* c = box({{0, 0, 0}, 0, {-2, 1, 1}}, {1, 0}, {1, 1});
  expect_probes(*c, {{"mirrored side", {-2, 0}, true},
                     {"mirrored edge", {-3, 0.5f}, true},
                     {"unmirrored side", {2, 0}, false}});
  // The offset (0, 1) is mirrored to (0, -1), and the box covers y -1.5..-0.5.
  Collider* flipped_y = box({{0, 0, 0}, 0, {1, -1, 1}}, {0, 1}, {1, 1});
  expect_probes(*flipped_y, {{"below", {0, -1}, true}, {"above", {0, 1}, false}});
}

TEST_F(ColliderPointInside, ParentTransformApplies) {
  platform::Object* parent = place({{5, 5, 0}, 90, {2, 2, 1}});
  platform::Object* child = run().create_object("child", parent);
  // Scale comes first, then the turn, then the move: (1, 0) becomes (2, 0), then (0, 2), then (5,
  // 7).
  child->set_local_position({1, 0, 0});  // world (5, 7)
  auto* c = child->add_component<platform::BoxCollider>();
  // The parent doubles 1 × 0.5 to 2 × 1 and its quarter turn swaps the axes. The box covers x
  // 4.5..5.5 and y 6..8, so y 7.9 is in and x 5.9 is out.
  c->set_size({1, 0.5f});  // in world: 2 along y, 1 along x
  expect_probes(*c, {{"centre", {5, 7}, true},
                     {"along world y", {5, 7.9f}, true},
                     {"along world x", {5.9f, 7}, false}});
}

TEST_F(ColliderPointInside, Circle) {
  // Centre (2, 0), radius 1 * max(|2|, |1|) = 2.
  Collider* c = circle({{0, 0, 0}, 0, {2, 1, 1}}, {1, 0}, 1);
  // The larger scale sets the radius for both axes, so the shape stays a circle. The diagonal
  // probe is (1.5, 1.5) from the centre, a distance of about 2.12, more than 2.
  expect_probes(*c, {{"centre", {2, 0}, true},
                     {"on the rim", {4, 0}, true},
                     {"near the left rim", {0.01f, 0}, true},
                     {"above", {2, 2.01f}, false},
                     {"diagonal out", {3.5f, 1.5f}, false}});
  // A negative scale mirrors the centre to (-1, 0), but the radius uses its absolute value and
  // stays 0.5.
  Collider* flipped = circle({{0, 0, 0}, 0, {-1, 1, 1}}, {1, 0}, 0.5f);
  expect_probes(*flipped, {{"mirrored", {-1, 0}, true}, {"unmirrored", {1, 0}, false}});
}

TEST_F(ColliderPointInside, PolygonWithTwoOutlines) {
  Collider* c = two_outlines({});
  // (2, 2) lies on x + y = 4 and counts as inside, while 2.1 + 2.1 = 4.2 is beyond it. The last
  // two probes share their height with vertices, where a test that counts edge crossings can
  // easily count one twice or miss it.
  expect_probes(*c, {{"in the triangle", {1, 1}, true},
                     {"on the slanted edge", {2, 2}, true},
                     {"on a vertex", {4, 0}, true},
                     {"beyond the slant", {2.1f, 2.1f}, false},
                     {"in the square", {11, 1}, true},
                     {"on the square's top edge", {11, 2}, true},
                     {"between them", {7, 1}, false},
                     {"level with a vertex, outside", {-1, 0}, false},
                     {"level with the apex, outside", {-1, 4}, false}});
}

TEST_F(ColliderPointInside, PolygonRotatedFlippedAndOffset) {
  // The flip takes (x, y) to (x, -y) and the half turn takes that to (-x, y).
  platform::Object* o = place({{0, 0, 0}, 180, {1, -1, 1}});  // turn and flip = mirror in x
  auto* c = o->add_component<platform::PolygonCollider>();
  c->set_offset({1, 0});
  c->set_outline(0, {{0, 0}, {4, 0}, {0, 4}});
  // With the offset the triangle starts at local x 1, so in world space it spans x -5..-1. The
  // point (-1.5, 3) is (0.5, 3) in the outline's own coordinates, and 0.5 + 3 is below 4.
  expect_probes(*c, {{"mirrored triangle", {-2, 1}, true},
                     {"original side", {2, 1}, false},
                     {"mirrored, near the apex", {-1.5f, 3}, true}});
}

TEST_F(ColliderPointInside, NestedOutlineCutsAHole) {
  auto* c = place({})->add_component<platform::PolygonCollider>();
  c->set_outline(0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  c->set_outline(1, {{4, 4}, {6, 4}, {6, 6}, {4, 6}});
  // A point within both outlines is outside the shape, so the inner square is a hole. Its edge
  // still belongs to the collider.
  expect_probes(*c, {{"ring", {2, 2}, true}, {"hole", {5, 5}, false}, {"hole edge", {4, 5}, true}});
}

TEST_F(ColliderPointInside, ZeroScaleHoldsNothing) {
  // Zero on a single axis is enough to empty the shape. The circle shows this best: the larger
  // scale alone would still give it radius 1.
  Collider* b = box({{0, 0, 0}, 0, {0, 1, 1}}, {}, {1, 1});
  Collider* c = circle({{0, 0, 0}, 0, {1, 0, 1}}, {}, 1);
  EXPECT_FALSE(b->overlap_point({0, 0}));
  EXPECT_FALSE(c->overlap_point({0, 0}));
}

TEST_F(ColliderPointInside, PolygonOutlinesReadAndWrite) {
  auto* c = place({})->add_component<platform::PolygonCollider>();
  EXPECT_EQ(c->outline_count(), 0u);
  // Reading an outline that was never set gives an empty one, not an error.
  EXPECT_TRUE(c->outline(3).empty());
  // Writing index 1 first extends the list to two outlines and leaves index 0 empty. The empty
  // outline must not disturb the point test.
  c->set_outline(1, {{0, 0}, {1, 0}, {0, 1}});
  EXPECT_EQ(c->outline_count(), 2u);
  EXPECT_TRUE(c->outline(0).empty());
  EXPECT_EQ(c->outline(1).size(), 3u);
  EXPECT_TRUE(c->overlap_point({0.2f, 0.2f}));
  c->set_outline(1, {{0, 0}, {1, 0}});  // a degenerate outline holds nothing
  // The point lies on the segment between the two remaining vertices, so even the border rule does
  // not apply to an outline without area.
  EXPECT_FALSE(c->overlap_point({0.5f, 0}));
}

TEST_F(ColliderPointInside, WorldBounds) {
  struct Case {
    const char* what;
    // Built through a function so that each object is created only when its case runs, while the
    // table itself stays plain data.
    std::function<Collider*()> make;
    Vec2 min, max;
  };
  const Case cases[] = {
      {"box moved",
       [&] {
         return box({{1, 2, 0}}, {1, 0}, {2, 4});
       },
       {1, 0},
       {3, 4}},
      {"box turned 90",
       [&] {
         return box({{0, 0, 0}, 90}, {}, {4, 2});
       },
       {-1, -2},
       {1, 2}},
      {"box scaled -2",
       [&] {
         return box({{0, 0, 0}, 0, {-2, 1, 1}}, {1, 0}, {1, 1});
       },
       {-3, -0.5f},
       {-1, 0.5f}},
      {"circle scaled",
       [&] {
         return circle({{1, 1, 0}, 0, {1, 3, 1}}, {}, 1);
       },
       {-2, -2},
       {4, 4}},
      {"polygon",
       [&] {
         return two_outlines({{0, 1, 0}});
       },
       {0, 1},
       {12, 5}},
  };
  // For the scaled circle the radius is 1 * max(1, 3) = 3 around (1, 1), which gives -2..4 on both
  // axes. The polygon's bounds span both outlines: x 0..12 from triangle and square together, y
  // 0..4 raised by 1.
  for (const Case& c : cases) {
    platform::Bounds b = c.make()->bounds();
    EXPECT_NEAR(b.min.x, c.min.x, 1e-4f) << c.what;
    EXPECT_NEAR(b.min.y, c.min.y, 1e-4f) << c.what;
    EXPECT_NEAR(b.max.x, c.max.x, 1e-4f) << c.what;
    EXPECT_NEAR(b.max.y, c.max.y, 1e-4f) << c.what;
  }
}

}  // namespace
