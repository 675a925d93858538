#pragma once
// Small hand-made node grids for the path and walking tests: a lattice of
// `columns` x `rows` nodes at `spacing` from `origin`, over a box floor that
// reaches `margin` beyond the outer nodes (so no node lies on its edge).
#include <vector>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/characters/NodeGrid.h"
#include "platform/core/run.h"

namespace testgrid {

struct Lattice {
  int columns = 3;
  int rows = 3;
  float spacing = 0.5f;
  platform::Vec2 origin{0, 0};
  float margin = 0.1f;
};

// Built and created at once (its on_create has run).
game::NodeGrid* make_grid(platform::Run& run, const Lattice& l, const char* name = "grid");
// An active blocked box over the grid; one frame runs, so it has registered and applied.
game::HoleNodeGrid* make_hole(platform::Run& run, game::NodeGrid* grid, platform::Vec2 min,
                              platform::Vec2 max, const char* name = "hole");
// The (x, y) of each node of a path.
std::vector<platform::Vec2> points_of(const std::vector<game::Node>& path);

}  // namespace testgrid
