/*
 * Checks how an object's placement and active state follow from its parents, and how they change
 * on reparenting. A child's point is scaled, then rotated, then moved by its parent. Computed
 * positions are compared with a tolerance of 1e-4, scales exactly.
 */
#include <gtest/gtest.h>

#include "support/run_fixture.h"

using platform::Object;
using platform::Vec3;

class Transform : public testkit::RunTest {};

namespace {
void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(Transform, ChildPositionFollowsParentRotationScaleAndFlip) {
  Object* parent = run().create_object("p");
  parent->set_local_position({10, 5, 1});
  parent->set_local_rotation(90);
  parent->set_local_scale({2, -1, 1});
  Object* child = run().create_object("c", parent);
  child->set_local_position({1, 1, 0});
  // scale (2, -1) gives (2, -1); turning 90 degrees gives (1, 2); then move by (10, 5).
  expect_near(child->position(), {11, 7, 1});
  expect_near(parent->inverse_transform_point(child->position()), {1, 1, 0});
  EXPECT_EQ(child->lossy_scale(), (Vec3{2, -1, 1}));
}

TEST_F(Transform, ReparentingKeepsWorldOrLocalPlacement) {
  Object* a = run().create_object("a");
  a->set_local_position({5, 0, 0});
  a->set_local_scale({2, 2, 1});
  Object* b = run().create_object("b");
  b->set_local_position({7, 3, 0});
  // True keeps the world placement: with a at x = 5 and scale 2, the local position becomes ((7 -
  // 5) / 2, 3 / 2) = (1, 1.5), and the local scale has to halve.
  b->set_parent(a, true);
  expect_near(b->position(), {7, 3, 0});
  expect_near(b->local_position(), {1, 1.5f, 0});
  EXPECT_EQ(b->lossy_scale(), (Vec3{1, 1, 1}));
  Object* c = run().create_object("c");
  c->set_local_position({1, 1, 0});
  // False keeps the local values, so the world position becomes (5 + 2 * 1, 2 * 1) = (7, 2).
  c->set_parent(a, false);
  expect_near(c->position(), {7, 2, 0});
}

TEST_F(Transform, ReparentingUnderInactiveParentDeactivates) {
  Object* hidden = run().create_object("hidden");
  hidden->set_active(false);
  Object* o = run().create_object("o");
  o->set_parent(hidden);
  // The object's own flag is untouched, which is why it is active again once it leaves the hidden
  // parent.
  EXPECT_TRUE(o->active_self());
  EXPECT_FALSE(o->active_in_hierarchy());
  o->set_parent(nullptr);
  EXPECT_TRUE(o->active_in_hierarchy());
}

TEST_F(Transform, CyclesAreRefused) {
  Object* a = run().create_object("a");
  Object* b = run().create_object("b", a);
  // The call changes nothing: both links stay as they were.
  a->set_parent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}
