#pragma once
// A switchable blocked area of a node grid: while active, the grid's nodes inside
// it are unwalkable and smoothed segments may not cross it.
#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace game {

class NodeGrid;

class HoleNodeGrid : public platform::Component {
  MURKMOOR_COMPONENT(HoleNodeGrid, platform::Component)

 public:
  static void describe(platform::ClassBuilder<HoleNodeGrid>& c);

  bool active = true;
  platform::Ref<platform::Collider> area;
  platform::Ref<NodeGrid> pathfinder;

  void setactive(bool _b) {
    active = _b;
    calculate();
  }
  // Marks the grid's nodes under the area blocked or walkable by `active`.
  virtual void calculate();

  void scene_start() override;
  void on_disabled() override;
};

}  // namespace game
