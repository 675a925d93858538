// Baking a lattice over a floor polygon, and baked grids that arrive damaged.
#include <gtest/gtest.h>

#include <vector>

#include "engine/characters/NodeGrid.h"
#include "platform/core/run.h"
#include "platform/physics/polygon_collider.h"
#include "support/run_fixture.h"

namespace {

// Tests that let the grid lay its own nodes use baked_box; the one on damaged data builds its
// object by hand, because its node list must already be filled at creation.
class PathBaking : public testkit::RunTest {
 protected:
  // A grid with an empty node list over a box floor: it bakes when created.
  game::NodeGrid* baked_box(float width, float height, float spacing = 0.4f) {
    // Creation waits until the scope closes on return, so the collider and the spacing must both
    // be set before then for the bake to see them.
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("grid");
    auto* floor = o->add_component<platform::PolygonCollider>();
    floor->set_outline(0, {{0, 0}, {width, 0}, {width, height}, {0, height}});
    auto* grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = floor;
    grid->node_distance = spacing;
    return grid;
  }
};

// In double arithmetic 2.0 / 0.4 truncates to 4; the bake is in float and gets 5.
TEST_F(PathBaking, LatticeCountsComeOutInFloat) {
  struct Case {
    float width, height;
    int columns, rows;
  };
  // The counts are cut down, not rounded: a height of 1.0 holds 2.5 spacings of 0.4 and gives 2
  // rows.
  for (const Case& c : {Case{2.0f, 2.0f, 5, 5}, Case{4.0f, 2.8f, 10, 7}, Case{7.2f, 1.0f, 18, 2}}) {
    game::NodeGrid* grid = baked_box(c.width, c.height);
    EXPECT_EQ(grid->grid_colums, c.columns) << c.width;
    EXPECT_EQ(grid->grid_rows, c.rows) << c.height;
    // Columns and rows count the gaps, so there is one more node each way: 5 by 5 gives 36 nodes.
    EXPECT_EQ(grid->nodeGrid.size(), static_cast<std::size_t>((c.columns + 1) * (c.rows + 1)));
    grid->object().destroy();
  }
  EXPECT_TRUE(log().contains("Number of nodes created: 36"));
  EXPECT_TRUE(log().contains("Number colums: 5"));
  EXPECT_TRUE(log().contains("Finished baking nodes!"));
}

TEST_F(PathBaking, NodesGoRowByRowFromTheBottomWithTheirNeighbours) {
  game::NodeGrid* grid = baked_box(2.0f, 2.0f);
  // Six nodes make a row, so index 7 is 1 * 6 + 1: row 1, column 1.
  const game::Node& n7 = grid->nodeGrid[7];
  EXPECT_EQ(n7.ID, 7);
  EXPECT_EQ(n7.gridX, 1);
  EXPECT_EQ(n7.gridY, 1);
  EXPECT_FLOAT_EQ(n7.x, 0.4f);
  EXPECT_FLOAT_EQ(n7.y, 0.4f);
  // Links come in rising ID order. A corner node has three, an inner one such as 14 has eight.
  EXPECT_EQ(grid->nodeGrid[0].neighbors, (std::vector<int>{1, 6, 7}));
  EXPECT_EQ(grid->nodeGrid[14].neighbors, (std::vector<int>{7, 8, 9, 13, 15, 19, 20, 21}));
  EXPECT_EQ(grid->nodeGrid[35].neighbors, (std::vector<int>{28, 29, 34}));
}

// The lower ends of the neighbour block stay one below whatever the range.
TEST_F(PathBaking, WiderRangeReachesOnlyUpward) {
  game::NodeGrid* grid = baked_box(2.0f, 2.0f);
  grid->neighbours_range = 2;
  grid->search_neighbours(grid->nodeGrid[14]);
  // Node 14 is at column 2, row 2. The block runs from 1 to 4 both ways, 16 nodes less itself, and
  // the links from the bake are replaced, not added to.
  EXPECT_EQ(grid->nodeGrid[14].neighbors,
            (std::vector<int>{7, 8, 9, 10, 13, 15, 16, 19, 20, 21, 22, 25, 26, 27, 28}));
}

TEST_F(PathBaking, MissingFloorOrSpacingBakesNothing) {
  game::NodeGrid* grid = baked_box(2.0f, 2.0f);
  grid->grid_collider = nullptr;
  grid->prebake_nodes();
  EXPECT_TRUE(log().contains("Grid Collider is missing..."));
  // A refused bake keeps the nodes of the earlier one.
  EXPECT_EQ(grid->nodeGrid.size(), 36u);

  game::NodeGrid* flat = baked_box(2.0f, 2.0f, 0.0f);
  EXPECT_TRUE(flat->nodeGrid.empty());
  EXPECT_TRUE(log().contains("node spacing must be above 0"));
  EXPECT_EQ(flat->find_closest_node({0, 0, 0}), nullptr);
}

TEST_F(PathBaking, DamagedBakedDataIsMendedAndNamed) {
  game::NodeGrid* grid;
  {
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("broken_grid");
    auto* floor = o->add_component<platform::PolygonCollider>();
    floor->set_outline(0, {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}});
    grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = floor;
    game::Node a, b;
    a.ID = 0;
    a.walkable = true;
    // Only link 1 is a valid index in a list of two; 99 is past the end and -3 below the start.
    a.neighbors = {1, 99, -3};
    // The ID differs from the node's place in the list, which is 1.
    b.ID = 7;
    b.x = 1;
    b.walkable = true;
    b.neighbors = {0};
    // A filled list is kept instead of being baked over, and is checked when the scope closes.
    grid->nodeGrid = {a, b};
  }
  EXPECT_EQ(grid->nodeGrid[0].neighbors, (std::vector<int>{1}));
  EXPECT_EQ(grid->nodeGrid[1].ID, 1);
  EXPECT_TRUE(log().contains("broken_grid: node 0 links past the node list"));
  EXPECT_TRUE(log().contains("broken_grid: node 1 has ID 7"));
  EXPECT_EQ(grid->find_path({0, 0, 0}, {1, 0, 0}).size(), 2u);
}

TEST_F(PathBaking, GridStandsBehindEverythingAtDepth100) {
  game::NodeGrid* grid = baked_box(2.0f, 2.0f);
  // Nothing here sets a position, so the depth comes from the grid's own creation.
  EXPECT_EQ(grid->object().position().z, 100);
}

}  // namespace
