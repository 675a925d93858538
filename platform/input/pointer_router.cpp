/*
 * Finds the collider under the primary pointer and sends pointer events to the components of its
 * object. Colliders sit in a dense array and store their own slot, with canvas_of_ running
 * parallel to it. route is the frame step: pick chooses a winner, route compares it with hovered_
 * and pressed_ from earlier frames, and deliver passes on the resulting events. It reads one-frame
 * input flags, so it must run after that frame's Input::begin_frame.
 */
#include "platform/input/pointer_router.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/layers.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"

namespace platform {

namespace {
constexpr std::size_t no_slot = static_cast<std::size_t>(-1);
}

PointerRouter::PointerRouter(Run& run) : run_(run) {}

void PointerRouter::add(Collider* c) {
  if (c->router_slot_ != no_slot) return;
  c->router_slot_ = colliders_.size();
  colliders_.push_back(c);
  canvas_of_.emplace_back();
}

void PointerRouter::remove(Collider* c) {
  std::size_t slot = c->router_slot_;
  if (slot == no_slot || slot >= colliders_.size() || colliders_[slot] != c) return;
  // The last collider fills the gap, so nothing else shifts: with four colliders, removing slot 1
  // moves slot 3 there. canvas_of_ needs the same move, or cached canvases would belong to the
  // wrong colliders.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->router_slot_ = slot;
  colliders_.pop_back();
  canvas_of_[slot] = std::move(canvas_of_.back());
  canvas_of_.pop_back();
  // Comes last, because when c is itself the final entry the move above has just written its slot
  // again.
  c->router_slot_ = no_slot;
}

struct PointerRouter::Candidate {
  Collider* collider = nullptr;
  bool overlay = false;  // on an overlay canvas
  bool canvas = false;   // on a screen canvas (overlay or camera)
  float depth = 0;       // world z, or the camera canvas's depth
  int sorting = 0;

  // Negative when this wins over `o`, positive when `o` wins, 0 for the run's order to settle.
  int compare(const Candidate& o) const {
    // The tests run from strongest to weakest: a camera canvas at depth 5 loses to a world
    // collider at z 4 but beats one at z 5.
    if (overlay != o.overlay) return overlay ? -1 : 1;
    if (!overlay && depth != o.depth) return depth < o.depth ? -1 : 1;
    if (canvas != o.canvas) return canvas ? -1 : 1;
    if (canvas && sorting != o.sorting) return sorting > o.sorting ? -1 : 1;
    return 0;
  }
};

Collider* PointerRouter::pick(Vec2 pixels, const Vec2* world, bool canvases) {
  Candidate best;
  ties_.clear();
  const std::uint64_t version = run_.structure_version();
  for (std::size_t slot = 0; slot < colliders_.size(); ++slot) {
    Collider* c = colliders_[slot];
    const Object& o = c->object();
    if (o.layer() == layers::ignore_raycast || c->destroying() || !c->is_active_and_enabled())
      continue;
    Candidate here{c};
    Vec2 point;
    CanvasOf& known = canvas_of_[slot];
    // The canvas is looked up again only when the run's structure version differs from the cached
    // one; a new entry starts at the largest value, which forces the first lookup.
    if (known.version != version) {
      known.canvas = Canvas::of(o);
      known.version = version;
    }
    const Canvas* canvas = known.canvas.get();
    if (canvas && (!canvas->enabled() || canvas->destroying())) continue;
    if (canvas && canvas->screen_space()) {
      if (!canvases) continue;
      point = canvas->screen_to_world(pixels).xy();
      here.canvas = true;
      here.sorting = canvas->sorting_order();
      if (std::optional<float> d = canvas->depth())
        here.depth = *d;
      else
        here.overlay = true;
    } else {
      if (!world) continue;
      point = *world;
      here.depth = o.position().z;
    }
    if (!c->overlap_point(point)) continue;
    const int order = best.collider ? here.compare(best) : -1;
    if (order < 0) {
      best = here;
      ties_.clear();
    } else if (order == 0) {
      // The current best joins its equals, so the list is complete when the run's order chooses
      // from it.
      if (ties_.empty()) ties_.push_back(best.collider);
      ties_.push_back(c);
    }
  }
  if (ties_.empty()) return best.collider;
  // World colliders: the first in the run's order; canvas elements: the last,
  // which is drawn on top.
  Collider* settled = nullptr;
  for (Component* c : run_.ordered_components())
    if (std::find(ties_.begin(), ties_.end(), c) != ties_.end()) {
      settled = static_cast<Collider*>(c);
      if (!best.canvas) break;
    }
  return settled ? settled : best.collider;
}

Collider* PointerRouter::hit_test(Vec2 world) {
  return pick({}, &world, false);
}

Collider* PointerRouter::hit_test_screen(Vec2 pixels) {
  Camera* cam = Camera::main(run_);
  if (!cam) return pick(pixels, nullptr, true);
  Vec2 world = cam->screen_to_world({pixels.x, pixels.y, 0}).xy();
  return pick(pixels, &world, true);
}

void PointerRouter::route() {
  Input& in = run_.input();
  Vec2 px = in.pointer_position();
  if (Camera* cam = Camera::main(run_)) {
    pointer_world_ = cam->screen_to_world({px.x, px.y, 0}).xy();
  } else if (!warned_no_camera_ && !colliders_.empty()) {  // nothing to route is no news
    warned_no_camera_ = true;
    run_.log().warning("pointer: no main camera, pointer events reach only screen canvases");
  }
  Collider* c = hit_test_screen(px);
  Object* hit = c ? &c->object() : nullptr;

  bool down = in.pressed(PointerButton::primary);
  bool up = in.released(PointerButton::primary);
  // A tap pressed and released within one frame has held false, so the two flags count as touching
  // too.
  bool touching = in.held(PointerButton::primary) || down || up;
  Object* over = in.touch_screen() && !touching ? nullptr : hit;

  if (hovered_.get() != over) {
    Object* old = hovered_.get();
    hovered_ = over;
    if (old) deliver(old, Event::exit);
    if (over) deliver(over, Event::enter);
  }
  // Read again, as an enter or exit handler may have destroyed the target.
  if (Object* h = hovered_.get()) deliver(h, Event::over);
  if (down) {
    // Stored even when null, so a press on nothing forgets an older target.
    pressed_ = hit;
    if (hit) deliver(hit, Event::down);
  }
  if (up) {
    Object* target = pressed_.get();
    pressed_ = nullptr;
    if (target) {
      deliver(target, Event::up);
      // Objects are compared, not colliders, so a release over another collider of the same object
      // still clicks.
      if (target == hit) deliver(target, Event::click);
    }
  }
  // A finger lifted and put down again within the frame is still held and keeps its hover.
  if (in.touch_screen() && up && !in.held(PointerButton::primary)) {
    Object* old = hovered_.get();
    hovered_ = nullptr;
    if (old) deliver(old, Event::exit);
  }
}

void PointerRouter::deliver(Object* target, Event event) {
  // Handlers may add, remove or destroy components: walk a weak copy.
  std::vector<Ref<Component>> list(target->components().begin(), target->components().end());
  for (auto& ref : list) {
    Component* c = ref.get();
    // Checked for each component in turn, as an earlier handler may have disabled or destroyed it.
    if (!c || c->destroying() || !c->is_active_and_enabled()) continue;
    switch (event) {
      case Event::enter:
        c->pointer_enter();
        break;
      case Event::exit:
        c->pointer_exit();
        break;
      case Event::over:
        c->pointer_over();
        break;
      case Event::down:
        c->pointer_down();
        break;
      case Event::up:
        c->pointer_up();
        break;
      case Event::click:
        c->pointer_click();
        break;
    }
  }
}

}  // namespace platform
