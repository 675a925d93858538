// A grid baked into a scene file, with its blocked area and the walker using it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/characters/NodeGrid.h"
#include "platform/scene_data/scene_data.h"
#include "support/run_fixture.h"

namespace {

using platform::SceneData;

// Three nodes in a row at 0, 0.5 and 1; the middle one under a blocked box.
std::string scene(const std::string& middle_walkable) {
  // The argument is spliced in without quotes, so the caller chooses the JSON type: true gives a
  // boolean, while "yes" with its own quotes gives a string. Components refer to each other by
  // object name, and "gate" names its own object to reach its box. grid_rows is 0 because a single
  // row of nodes has no gap.
  return R"({"objects": [
    {"name": "floor", "components": [
      {"class": "PolygonCollider", "outlines": [[[-0.1, -0.1], [1.1, -0.1], [1.1, 0.6], [-0.1, 0.6]]]},
      {"class": "NodeGrid", "grid_collider": "floor", "node_distance": 0.5,
       "grid_colums": 2, "grid_rows": 0, "path_blocks": [],
       "nodeGrid": [
         {"neighbors": [1], "ID": 0, "gridX": 0, "gridY": 0, "x": 0, "y": 0, "walkable": true},
         {"neighbors": [0, 2], "ID": 1, "gridX": 1, "gridY": 0, "x": 0.5, "y": 0, "walkable": )" +
         middle_walkable + R"(},
         {"neighbors": [1], "ID": 2, "gridX": 2, "gridY": 0, "x": 1, "y": 0, "walkable": true}]}]},
    {"name": "gate", "position": [0.5, 0, 0], "components": [
      {"class": "BoxCollider", "size": [0.2, 0.2]},
      {"class": "HoleNodeGrid", "area": "gate", "pathfinder": "floor", "active": false}]},
    {"name": "walker", "components": [
      {"class": "Game_Character", "PathFinder": "floor", "movement_speed": 4}]}
  ]})";
}

class PathSceneData : public testkit::RunTest {};

TEST_F(PathSceneData, BakedGridLoadsAndIsWalked) {
  std::vector<std::string> errors;
  auto data =
      SceneData::parse_text("scenes/yard.json", scene("true"), SceneData::Kind::scene, errors);
  ASSERT_TRUE(data) << testing::PrintToString(errors);
  // Roots are taken in the order of the file: floor, gate, walker.
  std::vector<platform::Object*> roots = data->build(run());
  // The blocked area registers with the grid during this frame; the file's path_blocks list is
  // empty, yet one entry is expected below.
  frames(1);
  auto* grid = roots[0]->get_component<game::NodeGrid>();
  auto* hole = roots[1]->get_component<game::HoleNodeGrid>();
  auto* walker = roots[2]->get_component<game::Game_Character>();
  ASSERT_EQ(grid->nodeGrid.size(), 3u);
  EXPECT_EQ(grid->path_blocks.size(), 1u);
  // The gate is loaded inactive, so registering must not block the node under it.
  EXPECT_TRUE(grid->nodeGrid[1].walkable);
  walker->walk_to(platform::Vec3{1, 0, 0}, false);
  ASSERT_TRUE(walker->path.has_value());
  // Three nodes lie on the way, but the ends see each other and smoothing drops the middle one.
  EXPECT_EQ(walker->path->size(), 2u);

  // The box covers 0.4 to 0.6, which takes in the node at 0.5, the only link between the two ends.
  hole->setactive(true);
  EXPECT_FALSE(grid->nodeGrid[1].walkable);
  walker->walk_to(platform::Vec3{1, 0, 0}, false);
  // A failed search leaves a path that is present but empty, so reading it here is valid.
  EXPECT_TRUE(walker->path->empty());
}

TEST_F(PathSceneData, BadNodeFieldIsRefusedWithItsPlace) {
  std::vector<std::string> errors;
  // The bad value is caught while parsing, before any object is built.
  auto data =
      SceneData::parse_text("scenes/yard.json", scene("\"yes\""), SceneData::Kind::scene, errors);
  EXPECT_FALSE(data);
  ASSERT_FALSE(errors.empty());
  // The first message must lead to the spot by itself: file, list and field.
  EXPECT_NE(errors[0].find("scenes/yard.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("nodeGrid"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("walkable"), std::string::npos) << errors[0];
}

}  // namespace
