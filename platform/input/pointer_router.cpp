#include "platform/input/pointer_router.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/layers.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"

namespace platform {

namespace {
constexpr std::size_t no_slot = static_cast<std::size_t>(-1);
}

PointerRouter::PointerRouter(Run& run) : run_(run) {}

void PointerRouter::add(Collider* c) {
  if (c->router_slot_ != no_slot) return;
  c->router_slot_ = colliders_.size();
  colliders_.push_back(c);
}

void PointerRouter::remove(Collider* c) {
  std::size_t slot = c->router_slot_;
  if (slot == no_slot || slot >= colliders_.size() || colliders_[slot] != c) return;
  colliders_[slot] = colliders_.back();
  colliders_[slot]->router_slot_ = slot;
  colliders_.pop_back();
  c->router_slot_ = no_slot;
}

Collider* PointerRouter::hit_test(Vec2 world) {
  Collider* best = nullptr;
  float best_z = 0;
  ties_.clear();
  for (Collider* c : colliders_) {
    const Object& o = c->object();
    if (o.layer() == layers::ignore_raycast || c->destroying() || !c->is_active_and_enabled())
      continue;
    if (!c->overlap_point(world)) continue;
    float z = o.position().z;
    if (!best || z < best_z) {
      best = c;
      best_z = z;
      ties_.clear();
    } else if (z == best_z) {
      if (ties_.empty()) ties_.push_back(best);
      ties_.push_back(c);
    }
  }
  if (ties_.empty()) return best;
  for (Component* c : run_.ordered_components())
    if (std::find(ties_.begin(), ties_.end(), c) != ties_.end()) return static_cast<Collider*>(c);
  return best;
}

Collider* PointerRouter::hit_test_screen(Vec2 pixels) {
  Camera* cam = Camera::main(run_);
  if (!cam) return nullptr;
  return hit_test(cam->screen_to_world({pixels.x, pixels.y, 0}).xy());
}

void PointerRouter::route() {
  Input& in = run_.input();
  Object* hit = nullptr;
  if (Camera* cam = Camera::main(run_)) {
    Vec2 px = in.pointer_position();
    pointer_world_ = cam->screen_to_world({px.x, px.y, 0}).xy();
    if (Collider* c = hit_test_screen(px)) hit = &c->object();
  } else if (!warned_no_camera_ && !colliders_.empty()) {  // nothing to route is no news
    warned_no_camera_ = true;
    run_.log().warning("pointer: no main camera, pointer events are not routed");
  }

  bool down = in.pressed(PointerButton::primary);
  bool up = in.released(PointerButton::primary);
  bool touching = in.held(PointerButton::primary) || down || up;
  Object* over = in.touch_screen() && !touching ? nullptr : hit;

  if (hovered_.get() != over) {
    Object* old = hovered_.get();
    hovered_ = over;
    if (old) deliver(old, Event::exit);
    if (over) deliver(over, Event::enter);
  }
  if (Object* h = hovered_.get()) deliver(h, Event::over);
  if (down) {
    pressed_ = hit;
    if (hit) deliver(hit, Event::down);
  }
  if (up) {
    Object* target = pressed_.get();
    pressed_ = nullptr;
    if (target) {
      deliver(target, Event::up);
      if (target == hit) deliver(target, Event::click);
    }
  }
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
