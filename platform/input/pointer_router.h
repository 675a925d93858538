#pragma once
// Routes the primary pointer to the colliders, once per frame (phase 2).
//
// The pointer is taken to world space through the main camera (no main camera:
// nothing is hit). Of the enabled colliders on active objects not on the
// "Ignore Raycast" layer that contain the point, the one whose object has the
// smallest world z wins (the camera looks toward +z); on equal z, the one that
// comes first in the run's component order (execution order, then scene order).
//
// Every enabled component of the winner's object gets, in this order within a
// frame: pointer_exit (the previous target), pointer_enter, pointer_over (each
// frame while over, the entering frame too), pointer_down, pointer_up (to the
// press target wherever the pointer is), pointer_click (the release is over the
// press target). A press on a collider whose object handles nothing still takes
// the press. On a touch screen there is no hover: a touch enters before its down
// and exits after its up. Targets are held weakly: a destroyed target gets nothing.
#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Run;
class Object;
class Collider;

class PointerRouter {
 public:
  explicit PointerRouter(Run& run);

  void route();

  // The nearest collider at a world point by the rules above, or null.
  Collider* hit_test(Vec2 world);
  // What a press at a screen point (pixels from the bottom-left corner) reaches,
  // or null: the collider that route() would pick for a pointer there.
  Collider* hit_test_screen(Vec2 pixels);

  Object* hovered() const { return hovered_.get(); }
  Object* press_target() const { return pressed_.get(); }
  // The pointer's world point as last routed (z = 0).
  Vec2 pointer_world() const { return pointer_world_; }
  std::size_t collider_count() const { return colliders_.size(); }

  // Colliders call these as they are enabled and disabled.
  void add(Collider* collider);
  void remove(Collider* collider);

 private:
  enum class Event { enter, exit, over, down, up, click };
  void deliver(Object* target, Event event);

  Run& run_;
  std::vector<Collider*> colliders_;  // unordered; ties are settled by the run's order
  std::vector<Collider*> ties_;
  Ref<Object> hovered_;
  Ref<Object> pressed_;
  Vec2 pointer_world_;
  bool warned_no_camera_ = false;
};

}  // namespace platform
