#pragma once
// What runs a scripted sequence and can be told to go on.

namespace game {

class Idirectable {
 public:
  virtual ~Idirectable() = default;
  virtual void continue_script() = 0;
};

}  // namespace game
