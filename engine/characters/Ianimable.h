#pragma once
// What can play a named animation state.
#include <string>

namespace game {

class Ianimable {
 public:
  virtual ~Ianimable() = default;
  virtual void animate(const std::string& _state) = 0;
};

}  // namespace game
