#pragma once
// One point of a node grid: baked position and links, plus the scratch values of
// the last search (they live in the grid's shared nodes).
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/math.h"

namespace game {

struct Node {
  std::vector<int> neighbors;
  int parentNode = 0;
  int ID = 0;
  int gridX = 0;
  int gridY = 0;
  float g = 0;
  float h = 0;
  float x = 0;
  float y = 0;
  bool walkable = false;

  platform::Vec3 Position() const { return {x, y, 0}; }

  static void describe(platform::RecordBuilder<Node>& b) {
    b.field("neighbors", &Node::neighbors)
        .field("parentNode", &Node::parentNode)
        .field("ID", &Node::ID)
        .field("gridX", &Node::gridX)
        .field("gridY", &Node::gridY)
        .field("g", &Node::g)
        .field("h", &Node::h)
        .field("x", &Node::x)
        .field("y", &Node::y)
        .field("walkable", &Node::walkable);
  }
};

}  // namespace game
