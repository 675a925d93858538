// A route query with smoothing on a 5,000-node grid with obstacles: the plain
// ordered open list against the heap the grid uses (both give the same routes).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/characters/NodeGrid.h"
#include "engine/characters/node_search.h"
#include "platform/core/run.h"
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
BENCHMARK(BM_PathQuery_PlainList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
