#pragma once
// What receives the pointer events of a child collider.

namespace game {

class Iclick_target_parent {
 public:
  virtual ~Iclick_target_parent() = default;
  virtual void pointer_click() = 0;
  virtual void pointer_up() = 0;
  virtual void pointer_enter() = 0;
  virtual void pointer_exit() = 0;
  virtual void pointer_down() = 0;
  virtual void pointer_over() = 0;
};

}  // namespace game
