#pragma once
// Routes the primary pointer to the colliders, once per frame (phase 2).
//
// A collider belongs to the canvas nearest it in its object or parents. Who wins
// a press at a screen point:
//  1. Overlay canvases (screen space, no live render camera) first, over
//     everything. A collider on a screen canvas is tested at the canvas point of
//     the pixel: its offset from the screen's centre in canvas units (pixels),
//     taken to the world through the canvas object's transform; so its shape is
//     laid out in canvas units, as the canvas draws it (ui/canvas.h). Higher
//     sorting order wins, then the later in the run's component order (drawn on
//     top: a child before its parent).
//  2. Then by depth, nearest first (the camera looks toward +z): world colliders
//     (no canvas, or a world-space canvas) at their object's world z, tested at
//     the pointer's world point through the main camera; colliders on camera
//     canvases (screen space with a live render camera) at the canvas's depth,
//     camera z + plane distance, tested at the canvas point as above. On equal
//     depth a camera canvas beats the world; between camera canvases higher
//     sorting order, then the later in component order; between world colliders
//     the earlier in component order (execution order, then scene order).
// Skipped: disabled colliders, inactive objects, objects on "Ignore Raycast", and
// colliders on a disabled canvas (it shows nothing). Without a main camera only
// the screen canvases are hit.
//
// Every enabled component of the winner's object gets, in this order within a
// frame: pointer_exit (the previous target), pointer_enter, pointer_over (each
// frame while over, the entering frame too), pointer_down, pointer_up (to the
// press target wherever the pointer is), pointer_click (the release is over the
// press target). A press on a collider whose object handles nothing still takes
// the press. On a touch screen there is no hover: a touch enters before its down
// and exits after its up. Targets are held weakly: a destroyed target gets nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Run;
class Object;
class Collider;
class Canvas;

class PointerRouter {
 public:
  explicit PointerRouter(Run& run);

  void route();

  // The nearest world collider at a world point (step 2 without the canvases), or null.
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
  struct Candidate;
  enum class Event { enter, exit, over, down, up, click };
  Collider* pick(Vec2 pixels, const Vec2* world, bool canvases);
  void deliver(Object* target, Event event);

  Run& run_;
  std::vector<Collider*> colliders_;  // unordered; ties are settled by the run's order
  // Each collider's canvas (by its slot), as found at a structure version of the run.
  struct CanvasOf {
    Ref<Canvas> canvas;
    std::uint64_t version = ~std::uint64_t{0};
  };
  std::vector<CanvasOf> canvas_of_;
  std::vector<Collider*> ties_;
  Ref<Object> hovered_;
  Ref<Object> pressed_;
  Vec2 pointer_world_;
  bool warned_no_camera_ = false;
};

}  // namespace platform
