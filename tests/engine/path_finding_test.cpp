// Route search, snapping and smoothing on small hand-made grids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/characters/node_search.h"
#include "path_grids.h"
#include "platform/services/random.h"
#include "support/run_fixture.h"

namespace {

using platform::Vec2;
using testgrid::Lattice;
using testgrid::make_grid;
using testgrid::make_hole;
using testgrid::points_of;

class PathFinding : public testkit::RunTest {};

TEST_F(PathFinding, CentreBlockedGoesRoundTheBottomByEntryOrder) {
  game::NodeGrid* grid = make_grid(run(), {});
  make_hole(run(), grid, {0.4f, 0.4f}, {0.6f, 0.6f});
  ASSERT_FALSE(grid->nodeGrid[4].walkable);
  std::vector<game::Node> path = grid->find_path({0, 0.5f, 0}, {1, 0.5f, 0});
  EXPECT_EQ(points_of(path), (std::vector<Vec2>{{0, 0.5f}, {0.5f, 0}, {1, 0.5f}}));
  EXPECT_EQ(points_of(grid->_debug_path), points_of(path));
}

TEST_F(PathFinding, SnappingTakesTheNearestWalkableNodeAndTheEarlierOnTies) {
  game::NodeGrid* grid = make_grid(run(), {});
  struct Case {
    platform::Vec3 point;
    int node;
  };
  for (const Case& c : {Case{{0.25f, 0, 0}, 0}, Case{{0.9f, 0.1f, 0}, 2}, Case{{0.5f, 0.5f, 7}, 4},
                        Case{{-5, 9, 0}, 6}}) {
    game::Node* n = grid->find_closest_node(c.point);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->ID, c.node) << c.point.x << "," << c.point.y;
  }
  grid->nodeGrid[0].walkable = false;
  EXPECT_EQ(grid->find_closest_node({0.25f, 0, 0})->ID, 1);
}

TEST_F(PathFinding, NoWalkableNodeGivesNoneAndLeavesTheLastPath) {
  game::NodeGrid* grid = make_grid(run(), {});
  std::vector<game::Node> first = grid->find_path({0, 0, 0}, {1, 1, 0});
  ASSERT_EQ(first.size(), 2u);
  for (game::Node& n : grid->nodeGrid) n.walkable = false;
  EXPECT_EQ(grid->find_closest_node({0, 0, 0}), nullptr);
  EXPECT_TRUE(grid->find_path({0, 0, 0}, {1, 1, 0}).empty());
  EXPECT_EQ(points_of(grid->_debug_path), points_of(first));
  EXPECT_TRUE(grid->find_path(nullptr, &grid->nodeGrid[0]).empty());
}

TEST_F(PathFinding, SameNodeAtBothEndsIsAOneNodePath) {
  game::NodeGrid* grid = make_grid(run(), {});
  std::vector<game::Node> path = grid->find_path({0.1f, 0.1f, 0}, {-0.1f, 0, 0});
  EXPECT_EQ(points_of(path), (std::vector<Vec2>{{0, 0}}));
}

TEST_F(PathFinding, SmoothingKeepsOnlyTheEndsWhenTheyCanSeeEachOther) {
  game::NodeGrid* grid = make_grid(run(), {5, 5, 0.5f});
  std::vector<game::Node> path = grid->find_path({0, 0, 0}, {2, 1, 0});
  EXPECT_EQ(points_of(path), (std::vector<Vec2>{{0, 0}, {2, 1}}));
}

// An L-shaped floor: the search cuts the corner between two neighbours (joined
// untested, though the diagonal leaves the floor) and no longer segment is clear.
TEST_F(PathFinding, SmoothingBendsWhereTheFloorTurns) {
  game::NodeGrid* grid = make_grid(run(), {5, 5, 0.5f});
  grid->grid_collider->set_outline(
      0, {{-0.1f, -0.1f}, {2.1f, -0.1f}, {2.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 2.1f}, {-0.1f, 2.1f}});
  for (game::Node& n : grid->nodeGrid) n.walkable = grid->grid_collider->overlap_point({n.x, n.y});
  std::vector<game::Node> path = grid->find_path({2, 0, 0}, {0, 2, 0});
  EXPECT_EQ(points_of(path), (std::vector<Vec2>{{2, 0}, {0.5f, 0}, {0, 0.5f}, {0, 2}}));
  EXPECT_FALSE(grid->segment_clear({0.5f, 0, 0}, {0, 0.5f, 0}));
}

TEST_F(PathFinding, NeighbouringWaypointsAreJoinedEvenWhenTheirSegmentLeavesTheFloor) {
  game::NodeGrid* grid = make_grid(run(), {});
  std::vector<game::Node> raw{grid->nodeGrid[0], grid->nodeGrid[4], grid->nodeGrid[8]};
  // Nothing is floor any more: no segment is clear, so every waypoint stays.
  grid->grid_collider->set_outline(0, {{5, 5}, {6, 5}, {6, 6}});
  EXPECT_EQ(points_of(grid->improve_path(raw)), points_of(raw));
  EXPECT_EQ(grid->improve_path({raw[0]}).size(), 1u);
  EXPECT_TRUE(grid->improve_path({}).empty());
}

TEST_F(PathFinding, BlockedPassageSwitchedOffAndOn) {
  game::NodeGrid* grid = make_grid(run(), {5, 5, 0.5f});
  // The hole reaches past the floor: nodes there (none here) and inside all flip.
  game::HoleNodeGrid* wall = make_hole(run(), grid, {0.9f, -1}, {1.1f, 3});
  EXPECT_TRUE(grid->find_path({0, 1, 0}, {2, 1, 0}).empty());
  EXPECT_TRUE(grid->check_pathblocks({1, 1}));

  wall->setactive(false);
  EXPECT_FALSE(grid->check_pathblocks({1, 1}));
  for (int gy = 0; gy < 5; ++gy) EXPECT_TRUE(grid->nodeGrid[gy * 5 + 2].walkable);
  EXPECT_EQ(points_of(grid->find_path({0, 1, 0}, {2, 1, 0})), (std::vector<Vec2>{{0, 1}, {2, 1}}));

  wall->setactive(true);
  EXPECT_TRUE(grid->find_path({0, 1, 0}, {2, 1, 0}).empty());
}

TEST_F(PathFinding, ActiveAreaStopsSmoothedSegmentsBetweenWalkableNodes) {
  game::NodeGrid* grid = make_grid(run(), {5, 5, 0.5f});
  // A small block between nodes: no node inside it, but straight lines across it fail.
  make_hole(run(), grid, {0.6f, 0.6f}, {0.9f, 0.9f});
  for (const game::Node& n : grid->nodeGrid) ASSERT_TRUE(n.walkable);
  std::vector<game::Node> path = grid->find_path({0, 0, 0}, {1.5f, 1.5f, 0});
  ASSERT_GT(path.size(), 2u);
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    EXPECT_TRUE(grid->segment_clear(path[i].Position(), path[i + 1].Position()) ||
                (std::fabs(path[i].x - path[i + 1].x) <= 0.5f &&
                 std::fabs(path[i].y - path[i + 1].y) <= 0.5f));
}

TEST_F(PathFinding, DeactivatingAnAreaObjectFreesItsNodes) {
  game::NodeGrid* grid = make_grid(run(), {});
  game::HoleNodeGrid* hole = make_hole(run(), grid, {0.4f, 0.4f}, {0.6f, 0.6f});
  hole->object().set_active(false);
  EXPECT_FALSE(hole->active);
  EXPECT_TRUE(grid->nodeGrid[4].walkable);
  hole->object().set_active(true);  // coming back does not block by itself
  EXPECT_TRUE(grid->nodeGrid[4].walkable);
}

TEST_F(PathFinding, AreaWithoutGridOrRegionChangesNothing) {
  game::NodeGrid* grid = make_grid(run(), {});
  game::HoleNodeGrid* hole = make_hole(run(), nullptr, {0.4f, 0.4f}, {0.6f, 0.6f});
  EXPECT_TRUE(grid->path_blocks.empty());
  hole->pathfinder = grid;
  hole->area = nullptr;
  hole->setactive(true);
  EXPECT_TRUE(grid->nodeGrid[4].walkable);
}

TEST_F(PathFinding, HeuristicWeightsDiagonals) {
  game::Node a, b;
  b.x = 3;
  b.y = 1;
  EXPECT_NEAR(game::NodeGrid::diagonalHeuristic(a, b, 1, 1.414f), 3.414f, 1e-5f);
  EXPECT_EQ(game::NodeGrid::calculate_heuristic(a, b, 1, 1.414f),
            game::NodeGrid::diagonalHeuristic(b, a, 1, 1.414f));
}

// A closed node reached more cheaply later takes the lower cost and the new parent,
// but is not expanded again: the nodes after it keep the costs they had.
TEST_F(PathFinding, ClosedNodeReachedMoreCheaplyIsUpdatedNotExpanded) {
  std::vector<game::Node> nodes(11);
  auto place = [&](int i, float x, float y, std::vector<int> links) {
    nodes[i].ID = i;
    nodes[i].x = x;
    nodes[i].y = y;
    nodes[i].walkable = true;
    nodes[i].neighbors = std::move(links);
  };
  place(0, 0, 0, {1, 2});  // start
  place(1, 1, 1, {3});     // diagonal detour to the junction, close to the goal
  place(2, -5, 0, {3});    // straight and cheaper, but far from the goal
  place(3, 2, 0, {4});     // the junction
  for (int i = 4; i <= 9; ++i) place(i, 2.5f, 0, {i + 1});  // a chain of whole steps
  place(10, 3, 0, {});                                      // goal
  for (auto search :
       {+[](std::vector<game::Node>& n) {
          std::vector<unsigned char> mark;
          return game::node_search::ordered_heap(n, 0, 10, mark);
        },
        +[](std::vector<game::Node>& n) { return game::node_search::plain_list(n, 0, 10); }}) {
    std::vector<int> route = search(nodes);
    EXPECT_EQ(route, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FLOAT_EQ(nodes[3].g, 2.0f);
    EXPECT_FLOAT_EQ(nodes[4].g, 2.828f + 1.0f);
  }
}

// The heap gives exactly the routes of the plain ordered list, ties included.
TEST_F(PathFinding, HeapAndPlainListFindTheSameRoutes) {
  game::NodeGrid* grid = make_grid(run(), {20, 15, 0.4f});
  platform::Random& rnd = run().random();
  for (int trial = 0; trial < 40; ++trial) {
    for (game::Node& n : grid->nodeGrid) n.walkable = rnd.value() > 0.3f;
    int start = rnd.range(0, static_cast<int>(grid->nodeGrid.size()));
    int end = rnd.range(0, static_cast<int>(grid->nodeGrid.size()));
    grid->nodeGrid[start].walkable = grid->nodeGrid[end].walkable = true;
    std::vector<unsigned char> mark;
    std::vector<int> fast = game::node_search::ordered_heap(grid->nodeGrid, start, end, mark);
    std::vector<float> g_fast;
    for (const game::Node& n : grid->nodeGrid) g_fast.push_back(n.g);
    std::vector<int> plain = game::node_search::plain_list(grid->nodeGrid, start, end);
    EXPECT_EQ(fast, plain) << "trial " << trial;
  }
}

}  // namespace
