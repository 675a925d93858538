#pragma once
// What the vulture merchant's hotspot asks of his conversation tree, which
// lives in the layer above: open the trade level for the item given, the item
// chosen there, and the counter sprite back to the lucky cat.
#include <string>

namespace game {

class Itrade_tree {
 public:
  virtual ~Itrade_tree() = default;
  virtual void start_item_conversation(const std::string& last_item) = 0;
  virtual std::string get_buffer_item() const = 0;
  virtual void reset_item_sprite() = 0;
};

}  // namespace game
