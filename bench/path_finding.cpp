// A route query with smoothing on a 5,000-node grid with obstacles: the plain
// ordered open list against the heap the grid uses (both give the same routes),
// and the whole request on the same grid with a dozen active blocked areas.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/characters/NodeGrid.h"
#include "engine/characters/node_search.h"
#include "platform/core/run.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"

namespace {

// 100 x 50 nodes at 0.4 over a 40 x 20 floor with four walls to walk round.
struct Scene {
  std::unique_ptr<platform::Run> run = std::make_unique<platform::Run>();
  game::NodeGrid* grid = nullptr;
  platform::Vec3 from{0.2f, 0.2f, 0};
  platform::Vec3 to{39.4f, 19.4f, 0};

  Scene() {
    platform::Run::BuildScope scope(*run);
    platform::Object* o = run->create_object("grid");
    auto* floor = o->add_component<platform::PolygonCollider>();
    floor->set_outline(0, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    // Walls cut out of the floor, alternately open at the top and at the bottom.
    floor->set_outline(1, {{8, 0.05f}, {9, 0.05f}, {9, 16}, {8, 16}});
    floor->set_outline(2, {{16, 4}, {17, 4}, {17, 19.95f}, {16, 19.95f}});
    floor->set_outline(3, {{24, 0.05f}, {25, 0.05f}, {25, 16}, {24, 16}});
    floor->set_outline(4, {{32, 4}, {33, 4}, {33, 19.95f}, {32, 19.95f}});
    grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = floor;
  }
};

// The same floor with twelve active blocked areas along the way that the route
// and its smoothed segments must pass: boxes, circles and polygons, turned,
// scaled, one under a turned and scaled parent, one reaching off the floor
// (tests/engine/path_areas_test.cpp pins this route's waypoints).
struct AreasScene : Scene {
  AreasScene() {
    {
      platform::Run::BuildScope scope(*run);
      box({4, 6}, {2, 1.5f}, 20);
      box({12.5f, 15}, {1, 3}, 45);
      box({28, 9}, {2, 1}, -30);
      box({36, 16}, {1.5f, 1.5f}, 0);
      circle({5, 13}, 1.2f, 1);
      circle({20, 6}, 1, 1);
      circle({28.5f, 2.5f}, 0.6f, 1.5f);
      circle({14, 0.2f}, 0.8f, 1);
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
      platform::Object* parent = run->create_object("turned");
      parent->set_position({36, 10, 0});
      parent->set_rotation(-20);
      parent->set_local_scale({1.25f, 0.8f, 1});
      platform::Object* child = run->create_object("area", parent);
      child->set_local_position({0.2f, -0.1f, 0});
      auto* quad = child->add_component<platform::PolygonCollider>();
      quad->set_outline(0, {{-1, -0.5f}, {1, -0.7f}, {0.8f, 0.6f}, {-0.9f, 0.4f}});
      area(child, quad);
    }
    run->step();  // the areas register with the grid and block their nodes
  }
  void area(platform::Object* o, platform::Collider* shape) {
    auto* hole = o->add_component<game::HoleNodeGrid>();
    hole->area = shape;
    hole->pathfinder = grid;
  }
  platform::Object* place(platform::Vec2 at, float rotation, float scale) {
    platform::Object* o = run->create_object("area");
    o->set_position({at.x, at.y, 0});
    o->set_rotation(rotation);
    o->set_local_scale({scale, scale, 1});
    return o;
  }
  void box(platform::Vec2 at, platform::Vec2 size, float rotation) {
    platform::Object* o = place(at, rotation, 1);
    auto* b = o->add_component<platform::BoxCollider>();
    b->set_size(size);
    area(o, b);
  }
  void circle(platform::Vec2 at, float radius, float scale) {
    platform::Object* o = place(at, 0, scale);
    auto* c = o->add_component<platform::CircleCollider>();
    c->set_radius(radius);
    area(o, c);
  }
  void polygon(platform::Vec2 at, std::vector<platform::Vec2> outline, float rotation,
               float scale) {
    platform::Object* o = place(at, rotation, scale);
    auto* p = o->add_component<platform::PolygonCollider>();
    p->set_outline(0, std::move(outline));
    area(o, p);
  }
};

void BM_PathQuery_BlockedAreas(benchmark::State& state) {
  AreasScene s;
  std::size_t nodes = 0;
  for (auto _ : state) {
    std::vector<game::Node> path = s.grid->find_path(s.from, s.to);
    nodes = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["grid_nodes"] = static_cast<double>(s.grid->nodeGrid.size());
  state.counters["areas"] = static_cast<double>(s.grid->path_blocks.size());
  state.counters["path_nodes"] = static_cast<double>(nodes);
}

// The same request without its smoothing: snapping both ends and the search.
void BM_PathSearch_BlockedAreas(benchmark::State& state) {
  AreasScene s;
  std::vector<unsigned char> mark;
  std::size_t nodes = 0;
  for (auto _ : state) {
    game::Node* a = s.grid->find_closest_node(s.from);
    game::Node* b = s.grid->find_closest_node(s.to);
    std::vector<int> raw = game::node_search::ordered_heap(s.grid->nodeGrid, a->ID, b->ID, mark);
    nodes = raw.size();
    benchmark::DoNotOptimize(raw.data());
  }
  state.counters["chain_nodes"] = static_cast<double>(nodes);
}

void BM_PathQuery_OrderedHeap(benchmark::State& state) {
  Scene s;
  std::size_t nodes = 0;
  for (auto _ : state) {
    std::vector<game::Node> path = s.grid->find_path(s.from, s.to);
    nodes = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["grid_nodes"] = static_cast<double>(s.grid->nodeGrid.size());
  state.counters["path_nodes"] = static_cast<double>(nodes);
}

void BM_PathQuery_PlainList(benchmark::State& state) {
  Scene s;
  std::size_t nodes = 0;
  for (auto _ : state) {
    game::Node* a = s.grid->find_closest_node(s.from);
    game::Node* b = s.grid->find_closest_node(s.to);
    std::vector<int> raw = game::node_search::plain_list(s.grid->nodeGrid, a->ID, b->ID);
    std::vector<game::Node> chain;
    for (int i : raw) chain.push_back(s.grid->nodeGrid[i]);
    std::vector<game::Node> path = s.grid->improve_path(chain);
    nodes = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["grid_nodes"] = static_cast<double>(s.grid->nodeGrid.size());
  state.counters["path_nodes"] = static_cast<double>(nodes);
}

BENCHMARK(BM_PathQuery_OrderedHeap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PathQuery_BlockedAreas)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PathSearch_BlockedAreas)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PathQuery_PlainList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
