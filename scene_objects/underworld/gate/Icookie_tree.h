#pragma once
// What the imp scout's hotspot asks of his conversation tree, which lives in the
// layer above: move to the cookie flavours, keeping the flavour given closed.
#include <string>

namespace game {

class Icookie_tree {
 public:
  virtual ~Icookie_tree() = default;
  virtual void set_coockie(const std::string& item) = 0;
};

}  // namespace game
