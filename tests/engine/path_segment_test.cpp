// The line-of-sight test tries only the samples near an outline; it must give the
// answer of testing every sample along the segment.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/characters/NodeGrid.h"
#include "platform/core/run.h"
#include "platform/physics/polygon_collider.h"
#include "platform/services/random.h"
#include "support/run_fixture.h"

namespace {

using platform::Vec3;

class PathSegment : public testkit::RunTest {
 protected:
  game::NodeGrid* floor_with_walls(Vec3 at, float rotation, Vec3 scale) {
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("grid");
    o->set_position(at);
    o->set_rotation(rotation);
    o->set_local_scale(scale);
    auto* floor = o->add_component<platform::PolygonCollider>();
    floor->set_offset({0.5f, -0.25f});
    floor->set_outline(0, {{0, 0}, {12, 0}, {12, 6}, {6, 8}, {0, 6}});
    floor->set_outline(1, {{3, 1}, {4, 1}, {4, 5}, {3, 5}});            // a wall cut out
    floor->set_outline(2, {{7, 2}, {9, 3.5f}, {7, 5}});                 // a slanted block
    floor->set_outline(3, {{10, 0}, {11, 0}, {11, 0.5f}, {10, 0.5f}});  // a notch on the edge
    auto* grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = floor;
    grid->nodeGrid.resize(1);  // not baked: only the segment test is used
    return grid;
  }
  // Every sample, as the smoothing pass defines them.
  static bool every_sample_clear(const game::NodeGrid& g, Vec3 a, Vec3 b) {
    float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    float step = g.node_distance * 0.25f / length;
    if (!(step > 0)) step = 1;
    for (float t = 0; t < 1;) {
      t += step;
      Vec3 p = a + (b - a) * std::min(t, 1.0f);
      if (!g.grid_collider->overlap_point(p.xy())) return false;
    }
    return true;
  }
};

TEST_F(PathSegment, SameAnswerAsTestingEverySample) {
  struct Case {
    Vec3 at;
    float rotation;
    Vec3 scale;
  };
  for (const Case& c : {Case{{0, 0, 100}, 0, {1, 1, 1}}, Case{{-3, 2, 100}, 30, {1, 1, 1}},
                        Case{{1, 1, 100}, 0, {-1.5f, 0.5f, 1}}}) {
    game::NodeGrid* grid = floor_with_walls(c.at, c.rotation, c.scale);
    platform::Random& rnd = run().random();
    int clear = 0;
    for (int i = 0; i < 3000; ++i) {
      Vec3 a = grid->object().transform_point({rnd.range(-1.0f, 13.0f), rnd.range(-1.0f, 9.0f), 0});
      Vec3 b = grid->object().transform_point({rnd.range(-1.0f, 13.0f), rnd.range(-1.0f, 9.0f), 0});
      // Some segments run exactly along an outline or end on a corner.
      if (i % 10 == 0) a = grid->object().transform_point({0.5f, -0.25f, 0});
      if (i % 15 == 0) b = grid->object().transform_point({12.5f, -0.25f, 0});
      a.z = b.z = 0;
      bool expected = every_sample_clear(*grid, a, b);
      clear += expected;
      ASSERT_EQ(grid->segment_clear(a, b), expected) << i << " rot " << c.rotation;
    }
    EXPECT_GT(clear, 100);  // both answers occur
    EXPECT_LT(clear, 2900);
    grid->object().destroy();
    frames(1);
  }
}

}  // namespace
