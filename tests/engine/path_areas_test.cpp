// Smoothing past active blocked areas: the line-of-sight test may skip only the
// samples that no area and no floor edge can decide, so it must give the answer
// of testing every sample, and a smoothed route must keep every waypoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/characters/NodeGrid.h"
#include "engine/characters/node_search.h"
#include "engine/math/calculation.h"
#include "path_grids.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/services/random.h"
#include "support/run_fixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// Every sample tested against the floor and every active area, as the smoothing
// pass defines them.
bool every_sample_clear(const game::NodeGrid& grid, Vec3 a, Vec3 b) {
  float step = grid.node_distance * 0.25f / game::calculation::get_distance_2d(a, b);
  if (!(step > 0)) step = 1;
  for (float t = 0; t < 1;) {
    t += step;
    Vec3 p = a + (b - a) * std::min(t, 1.0f);
    if (!grid.grid_collider->overlap_point(p.xy())) return false;
    for (const auto& ref : grid.path_blocks) {
      const game::HoleNodeGrid* hole = ref.get();
      if (hole && hole->active && hole->area && hole->area->overlap_point(p.xy())) return false;
    }
  }
  return true;
}

// The benchmark's floor: 40 x 20 with four walls to walk round (101 x 51 nodes at
// 0.4), and a dozen blocked areas along the way: boxes, circles and polygons,
// turned, scaled, one under a turned and scaled parent, one reaching off the floor.
class PathAreas : public testkit::RunTest {
 protected:
  void SetUp() override {
    {
      platform::Run::BuildScope scope(run());
      platform::Object* o = run().create_object("grid");
      auto* floor = o->add_component<platform::PolygonCollider>();
      floor->set_outline(0, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
      floor->set_outline(1, {{8, 0.05f}, {9, 0.05f}, {9, 16}, {8, 16}});
      floor->set_outline(2, {{16, 4}, {17, 4}, {17, 19.95f}, {16, 19.95f}});
      floor->set_outline(3, {{24, 0.05f}, {25, 0.05f}, {25, 16}, {24, 16}});
      floor->set_outline(4, {{32, 4}, {33, 4}, {33, 19.95f}, {32, 19.95f}});
      grid = o->add_component<game::NodeGrid>();
      grid->grid_collider = floor;
      box({4, 6}, {2, 1.5f}, 20);
      box({12.5f, 15}, {1, 3}, 45);
      box({28, 9}, {2, 1}, -30);
      box({36, 16}, {1.5f, 1.5f}, 0);  // its edges lie on sample rows
      circle({5, 13}, 1.2f, 1);
      circle({20, 6}, 1, 1);
      circle({28.5f, 2.5f}, 0.6f, 1.5f);
      circle({14, 0.2f}, 0.8f, 1);  // reaches off the floor
      polygon({12, 8}, {{-1, -1}, {1.5f, -0.5f}, {0, 1.5f}}, 0, 1);
      polygon({20.5f, 12}, {{0, 1}, {0.95f, 0.3f}, {0.6f, -0.8f}, {-0.6f, -0.8f}, {-0.95f, 0.3f}},
              15, 1.2f);
      polygon({2.5f, 17},
              {{0, 1},
               {0.3f, 0.3f},
               {1, 0},
               {0.3f, -0.3f},
               {0, -1},
               {-0.3f, -0.3f},
               {-1, 0},
               {-0.3f, 0.3f}},
              0, 1.5f);
      platform::Object* parent = run().create_object("turned");
      parent->set_position({36, 10, 0});
      parent->set_rotation(-20);
      parent->set_local_scale({1.25f, 0.8f, 1});
      platform::Object* child = run().create_object("area", parent);
      child->set_local_position({0.2f, -0.1f, 0});
      auto* quad = child->add_component<platform::PolygonCollider>();
      quad->set_outline(0, {{-1, -0.5f}, {1, -0.7f}, {0.8f, 0.6f}, {-0.9f, 0.4f}});
      area(child, quad);
    }
    frames(1);  // the areas register with the grid and block their nodes
    ASSERT_EQ(grid->path_blocks.size(), 12u);
  }

  void area(platform::Object* o, platform::Collider* shape) {
    auto* hole = o->add_component<game::HoleNodeGrid>();
    hole->area = shape;
    hole->pathfinder = grid;
  }
  platform::Object* place(Vec2 at, float rotation, float scale) {
    platform::Object* o = run().create_object("area");
    o->set_position({at.x, at.y, 0});
    o->set_rotation(rotation);
    o->set_local_scale({scale, scale, 1});
    return o;
  }
  void box(Vec2 at, Vec2 size, float rotation) {
    platform::Object* o = place(at, rotation, 1);
    auto* b = o->add_component<platform::BoxCollider>();
    b->set_size(size);
    area(o, b);
  }
  void circle(Vec2 at, float radius, float scale) {
    platform::Object* o = place(at, 0, scale);
    auto* c = o->add_component<platform::CircleCollider>();
    c->set_radius(radius);
    area(o, c);
  }
  void polygon(Vec2 at, std::vector<Vec2> outline, float rotation, float scale) {
    platform::Object* o = place(at, rotation, scale);
    auto* p = o->add_component<platform::PolygonCollider>();
    p->set_outline(0, std::move(outline));
    area(o, p);
  }

  bool every_sample_clear(Vec3 a, Vec3 b) const { return ::every_sample_clear(*grid, a, b); }

  // The route with every segment tested that way: the search's chain, then from
  // each waypoint on to the farthest node it sees.
  std::vector<Vec2> reference_route(Vec3 from, Vec3 to) {
    game::Node* a = grid->find_closest_node(from);
    game::Node* b = grid->find_closest_node(to);
    std::vector<unsigned char> mark;
    std::vector<int> chain = game::node_search::ordered_heap(grid->nodeGrid, a->ID, b->ID, mark);
    std::vector<Vec2> out;
    if (chain.empty()) return out;
    const int len = static_cast<int>(chain.size());
    auto at = [&](int i) { return grid->nodeGrid[chain[i]].Position(); };
    for (int i = 0; i < len - 1;) {
      int j = len - 1;
      while (j >= i + 2 && !every_sample_clear(at(i), at(j))) --j;
      if (j < i + 2) j = i + 1;
      out.push_back(at(i).xy());
      i = j;
    }
    out.push_back(at(len - 1).xy());
    return out;
  }

  game::NodeGrid* grid = nullptr;
};

TEST_F(PathAreas, SegmentsGiveTheAnswerOfTestingEverySample) {
  platform::Random& rnd = run().random();
  auto any_point = [&] { return Vec3{rnd.range(-1.0f, 41.0f), rnd.range(-1.0f, 21.0f), 0}; };
  auto near_point = [&](Vec2 c) {
    return Vec3{c.x + rnd.range(-3.0f, 3.0f), c.y + rnd.range(-3.0f, 3.0f), 0};
  };
  const std::vector<Vec2> centres = {{4, 6},  {12.5f, 15}, {28, 9},       {36, 16},
                                     {5, 13}, {20, 6},     {28.5f, 2.5f}, {14, 0.2f},
                                     {12, 8}, {20.5f, 12}, {2.5f, 17},    {36.2f, 9.9f}};
  int clear = 0, blocked = 0;
  for (int i = 0; i < 6000; ++i) {
    Vec3 a, b;
    switch (i % 4) {
      case 0:  // anywhere
        a = any_point(), b = any_point();
        break;
      case 1: {  // about an area
        Vec2 c = centres[rnd.range(0, static_cast<int>(centres.size()))];
        a = near_point(c), b = near_point(c);
        break;
      }
      case 2: {  // between nodes, as the smoothing asks
        const auto& nodes = grid->nodeGrid;
        a = nodes[rnd.range(0, static_cast<int>(nodes.size()))].Position();
        b = nodes[rnd.range(0, static_cast<int>(nodes.size()))].Position();
        break;
      }
      default: {  // along the edges of the upright box, and ending on its corners
        float y = (i % 8 == 3) ? 15.25f : 16.75f;
        a = {rnd.range(33.0f, 35.25f), y, 0};
        b = {35.25f + 1.5f * static_cast<float>(i % 3) / 2, (i % 5 == 0) ? 15.25f : y, 0};
        break;
      }
    }
    bool expected = every_sample_clear(a, b);
    (expected ? clear : blocked)++;
    ASSERT_EQ(grid->segment_clear(a, b), expected)
        << i << ": (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
  }
  EXPECT_GT(clear, 600);  // both answers occur often
  EXPECT_GT(blocked, 600);
}

TEST_F(PathAreas, AnAreaSwitchedOffNoLongerStopsSegments) {
  Vec3 a{2, 6, 0}, b{6, 6, 0};  // straight through the first box
  ASSERT_FALSE(grid->segment_clear(a, b));
  grid->path_blocks[0]->setactive(false);
  EXPECT_TRUE(grid->segment_clear(a, b));
  EXPECT_EQ(grid->segment_clear(a, b), every_sample_clear(a, b));
}

TEST_F(PathAreas, RoutesKeepTheWaypointsOfTestingEverySample) {
  platform::Random& rnd = run().random();
  for (int trial = 0; trial < 25; ++trial) {
    Vec3 from{rnd.range(0.0f, 40.0f), rnd.range(0.0f, 20.0f), 0};
    Vec3 to{rnd.range(0.0f, 40.0f), rnd.range(0.0f, 20.0f), 0};
    EXPECT_EQ(testgrid::points_of(grid->find_path(from, to)), reference_route(from, to))
        << "trial " << trial;
  }
}

// The benchmark's long route, corner to corner past the four walls and the areas,
// with the waypoints it had when every sample was tested.
TEST_F(PathAreas, TheLongRouteThroughTheWallsKeepsItsWaypoints) {
  const std::vector<Vec2> recorded = {{0, 0},
                                      {8.80000019f, 0},
                                      {9.19999981f, 0.400000006f},
                                      {16.8000011f, 4},
                                      {17.2000008f, 4.4000001f},
                                      {21.6000004f, 11.1999998f},
                                      {24, 15.6000004f},
                                      {24.3999996f, 16},
                                      {32, 19.6000004f},
                                      {32.4000015f, 20},
                                      {38.7999992f, 19.6000004f},
                                      {39.2000008f, 19.2000008f}};
  EXPECT_EQ(testgrid::points_of(grid->find_path({0.2f, 0.2f, 0}, {39.4f, 19.4f, 0})), recorded);
  EXPECT_EQ(reference_route({0.2f, 0.2f, 0}, {39.4f, 19.4f, 0}), recorded);
}

// Turned, mirrored and scaled floors, with areas of every shape turned, mirrored
// and scaled at random, some under the floor's object: the same answers.
TEST(PathAreasAnyTransform, SegmentsGiveTheAnswerOfTestingEverySample) {
  struct Floor {
    Vec3 at;
    float rotation;
    Vec3 scale;
  };
  for (const Floor& c :
       {Floor{{0, 0, 0}, 0, {1, 1, 1}}, Floor{{-3, 2, 0}, 30, {1, 1, 1}},
        Floor{{1, 1, 0}, 0, {-1.5f, 0.5f, 1}}, Floor{{5, -2, 0}, 77, {2, 0.7f, 1}}}) {
    platform::Run run;
    platform::Random& rnd = run.random();
    game::NodeGrid* grid = nullptr;
    platform::Object* go = nullptr;
    {
      platform::Run::BuildScope scope(run);
      go = run.create_object("grid");
      go->set_position(c.at);
      go->set_rotation(c.rotation);
      go->set_local_scale(c.scale);
      auto* floor = go->add_component<platform::PolygonCollider>();
      floor->set_offset({0.5f, -0.25f});
      floor->set_outline(0, {{0, 0}, {12, 0}, {12, 6}, {6, 8}, {0, 6}});
      floor->set_outline(1, {{3, 1}, {4, 1}, {4, 5}, {3, 5}});
      floor->set_outline(2, {{7, 2}, {9, 3.5f}, {7, 5}});
      grid = go->add_component<game::NodeGrid>();
      grid->grid_collider = floor;
      grid->nodeGrid.resize(1);  // not baked: only the segment test is used
      for (int k = 0; k < 9; ++k) {
        platform::Object* o = run.create_object("area", k % 3 == 0 ? go : nullptr);
        Vec3 local{rnd.range(0.0f, 12.0f), rnd.range(0.0f, 8.0f), 0};
        if (k % 3 == 0)
          o->set_local_position(local);
        else
          o->set_position(go->transform_point(local));
        o->set_rotation(rnd.range(0.0f, 360.0f));
        float size = rnd.range(0.3f, 2.0f);
        o->set_local_scale({k % 4 == 1 ? -size : size, size * rnd.range(0.5f, 1.5f), 1});
        platform::Collider* shape = nullptr;
        if (k % 3 == 0) {
          auto* b = o->add_component<platform::BoxCollider>();
          b->set_size({rnd.range(0.2f, 2.0f), rnd.range(0.2f, 2.0f)});
          b->set_offset({0.3f, 0.1f});
          shape = b;
        } else if (k % 3 == 1) {
          auto* r = o->add_component<platform::CircleCollider>();
          r->set_radius(rnd.range(0.2f, 1.0f));
          shape = r;
        } else {
          auto* p = o->add_component<platform::PolygonCollider>();
          p->set_outline(0, {{-1, -0.5f}, {1, -0.7f}, {0.8f, 0.6f}, {0, 0.2f}, {-0.9f, 0.4f}});
          shape = p;
        }
        auto* hole = o->add_component<game::HoleNodeGrid>();
        hole->area = shape;
        hole->pathfinder = grid;
      }
    }
    run.step();
    int clear = 0;
    for (int i = 0; i < 3000; ++i) {
      Vec3 a = go->transform_point({rnd.range(-1.0f, 13.0f), rnd.range(-1.0f, 9.0f), 0});
      Vec3 b = go->transform_point({rnd.range(-1.0f, 13.0f), rnd.range(-1.0f, 9.0f), 0});
      if (i % 7 == 0) b = a + (b - a) * 0.05f;  // short ones too
      a.z = b.z = 0;
      bool expected = every_sample_clear(*grid, a, b);
      clear += expected;
      ASSERT_EQ(grid->segment_clear(a, b), expected) << i << " rot " << c.rotation;
    }
    EXPECT_GT(clear, 100);
    EXPECT_LT(clear, 2900);
  }
}

}  // namespace
