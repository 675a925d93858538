/*
 * Builds the scenes that path tests run on. make_grid lays out and links its nodes by hand while
 * creation is held back, so the grid starts with a filled list and does not bake its own.
 * make_hole then puts a blocking box over such a grid and runs a frame to make it take effect, and
 * points_of reduces a found path to plain coordinates for comparing.
 */
#include "path_grids.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"

namespace testgrid {

game::NodeGrid* make_grid(platform::Run& run, const Lattice& l, const char* name) {
  game::NodeGrid* grid = nullptr;
  {
    platform::Run::BuildScope scope(run);
    platform::Object* o = run.create_object(name);
    auto* floor = o->add_component<platform::PolygonCollider>();
    float x0 = l.origin.x - l.margin, y0 = l.origin.y - l.margin;
    // With the default lattice the floor spans -0.1 to 1.1, around nodes at 0, 0.5 and 1.
    float x1 = l.origin.x + l.spacing * static_cast<float>(l.columns - 1) + l.margin;
    float y1 = l.origin.y + l.spacing * static_cast<float>(l.rows - 1) + l.margin;
    floor->set_outline(0, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    grid = o->add_component<game::NodeGrid>();
    grid->grid_collider = floor;
    grid->node_distance = l.spacing;
    // These count gaps, as a bake does: three nodes across make 2.
    grid->grid_colums = l.columns - 1;
    grid->grid_rows = l.rows - 1;
    // Row by row, so that each ID equals its index: the centre of a 3 by 3 grid is 1 * 3 + 1 = 4.
    for (int gy = 0; gy < l.rows; ++gy)
      for (int gx = 0; gx < l.columns; ++gx)
        grid->create_node({l.origin.x + l.spacing * static_cast<float>(gx),
                           l.origin.y + l.spacing * static_cast<float>(gy), 0},
                          gy * l.columns + gx, gx, gy);
    grid->link_nodes();
  }
  return grid;
}

game::HoleNodeGrid* make_hole(platform::Run& run, game::NodeGrid* grid, platform::Vec2 min,
                              platform::Vec2 max, const char* name) {
  platform::Object* o = run.create_object(name);
  o->set_position({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, 0});
  auto* box = o->add_component<platform::BoxCollider>();
  box->set_size({max.x - min.x, max.y - min.y});
  auto* hole = o->add_component<game::HoleNodeGrid>();
  // Both fields must be set before the step below, which reads them. A null grid is allowed and
  // leaves the box tied to none.
  hole->area = box;
  hole->pathfinder = grid;
  run.step();  // its scene start registers it and blocks its nodes
  return hole;
}

std::vector<platform::Vec2> points_of(const std::vector<game::Node>& path) {
  std::vector<platform::Vec2> out;
  for (const game::Node& n : path) out.push_back({n.x, n.y});
  return out;
}

}  // namespace testgrid
