/*
 * Writes a collider's blocked state into the walkable flags of the grid it points at, and joins
 * that grid's path_blocks, where segment tests read active directly.
 */
#include "engine/characters/HoleNodeGrid.h"

#include "engine/characters/NodeGrid.h"

namespace game {

void HoleNodeGrid::describe(platform::ClassBuilder<HoleNodeGrid>& c) {
  c.field("active", &HoleNodeGrid::active)
      .field("area", &HoleNodeGrid::area)
      .field("pathfinder", &HoleNodeGrid::pathfinder)
      .op("calculate", &HoleNodeGrid::calculate);
}

void HoleNodeGrid::calculate() {
  NodeGrid* grid = pathfinder.get();
  platform::Collider* region = area.get();
  if (!grid || !region) return;
  for (Node& n : grid->nodeGrid)
    if (region->overlap_point(n.Position().xy())) n.walkable = !active;
}

void HoleNodeGrid::scene_start() {
  platform::Vec3 p = object().position();
  object().set_position({p.x, p.y, 100});
  if (NodeGrid* grid = pathfinder.get()) grid->path_blocks.push_back(this);
  // An inactive hole leaves the baked flags alone, since calculate would overwrite them with
  // walkable.
  if (active) calculate();
}

// The grid may already be gone at scene teardown: the weak handle then reads as none.
void HoleNodeGrid::on_disabled() {
  active = false;
  // Must follow the line above, because calculate writes the inverse of active.
  calculate();
}

MURKMOOR_REGISTER_COMPONENT(HoleNodeGrid)

}  // namespace game
