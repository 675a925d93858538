/*
 * Implements the scene object: its place in the tree, its transform, its active state and its
 * components. Transforms are stored relative to the parent, and world values are computed on
 * demand by walking up the parents. The active state is cached instead, so changes to the flag or
 * the parent must go through refresh_active(). Tag, activation, component and destruction events
 * are passed on to the Run, which also holds the list of root objects.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/component.h"
#include "platform/core/run.h"

namespace platform {

namespace {

// Counter-clockwise with y up: 90 degrees takes (1, 0) to about (0, 1). The early return keeps
// unrotated values exact.
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  float r = degrees * (std::numbers::pi_v<float> / 180.0f);
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// fmod keeps the sign, so -90 stays -90 and then becomes 270.
float wrap_degrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  return d;
}

}  // namespace

Object::Object(Run& run, std::string name) : run_(&run), name_(std::move(name)) {}

Object::~Object() = default;

void Object::set_tag(std::string tag) {
  if (tag == tag_) return;
  // The new tag is in place before the run is told, and the old one is kept to pass along.
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  run_->tag_changed(this, old);
}

std::string Object::path() const {
  std::string p = name_;
  for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

// Reads the parent's cached flag, so that one must be up to date first; the recursion therefore
// sets this object before its children.
bool Object::refresh_active() {
  bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  bool changed = now != active_in_hierarchy_;
  active_in_hierarchy_ = now;
  for (Object* c : children_) c->refresh_active();
  return changed;
}

void Object::set_active(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  // Under an inactive parent only the object's own flag changes, and no notice is sent.
  if (!refresh_active()) return;
  if (active_in_hierarchy_)
    run_->notify_activation(this);
  else
    run_->notify_deactivation(this);
}

// Scale, then rotation, then offset, then the parent's turn. With scale 2, rotation 90 and
// position (10, 0), local (1, 0) becomes (2, 0), about (0, 2), then (10, 2).
Vec3 Object::transform_point(Vec3 local) const {
  Vec2 scaled{local.x * local_scale_.x, local.y * local_scale_.y};
  Vec2 turned = rotate(scaled, local_rotation_);
  Vec3 p{turned.x + local_position_.x, turned.y + local_position_.y,
         local.z * local_scale_.z + local_position_.z};
  return parent_ ? parent_->transform_point(p) : p;
}

// Undoes transform_point in reverse, starting from the root. An axis with zero scale cannot be
// undone and yields 0 rather than infinity.
Vec3 Object::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  Vec2 moved{p.x - local_position_.x, p.y - local_position_.y};
  Vec2 turned = rotate(moved, -local_rotation_);
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {div(turned.x, local_scale_.x), div(turned.y, local_scale_.y),
          div(p.z - local_position_.z, local_scale_.z)};
}

Vec3 Object::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Object::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
}

float Object::rotation() const {
  float r = local_rotation_;
  for (const Object* o = parent_; o; o = o->parent_) r += o->local_rotation_;
  return wrap_degrees(r);
}

void Object::set_rotation(float degrees) {
  float parent_rot = parent_ ? parent_->rotation() : 0.0f;
  // With the parent at 90, asking for 30 stores -60 wrapped to 300.
  local_rotation_ = wrap_degrees(degrees - parent_rot);
}

// Multiplies scales axis by axis and ignores rotations between the levels.
Vec3 Object::lossy_scale() const {
  Vec3 s = local_scale_;
  for (const Object* o = parent_; o; o = o->parent_)
    s = {s.x * o->local_scale_.x, s.y * o->local_scale_.y, s.z * o->local_scale_.z};
  return s;
}

void Object::set_parent(Object* parent, bool keep_world) {
  // A parent from this object's own subtree would form a loop, and the walks up through parent_
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(this))) return;
  // Captured before relinking, since these values are computed through the old parent.
  Vec3 world_pos = position();
  float world_rot = rotation();
  Vec3 world_scale = lossy_scale();
  bool was_active = active_in_hierarchy_;

  run_->unlink(this);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else
    run_->roots_.push_back(this);

  if (keep_world) {
    set_position(world_pos);
    set_rotation(world_rot);
    // World scale 2 under a parent scaled 4 stores 0.5.
    Vec3 ps = parent ? parent->lossy_scale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    local_scale_ = {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)};
  }
  run_->mark_dirty();
  // Runs after the new link and transform are set, so activation notices see the object in its
  // final place.
  refresh_active();
  if (active_in_hierarchy_ != was_active) {
    if (active_in_hierarchy_)
      run_->notify_activation(this);
    else
      run_->notify_deactivation(this);
  }
}

Object* Object::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Among children of the same name the first is taken, with no return to try the others if the rest
// of the path fails there. An empty path gives null.
Object* Object::find_child(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Object*>(at);
}

// Gives the list's size if the object is not in it.
int Object::sibling_index() const {
  const auto& list = parent_ ? parent_->children_ : run_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return static_cast<int>(it - list.begin());
}

void Object::set_sibling_index(int index) {
  auto& list = parent_ ? parent_->children_ : run_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after removal: in [A, B, C], moving A to 2 or beyond gives [B, C,
  // A].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  run_->mark_dirty();
}

bool Object::is_descendant_of(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Component* Object::add_component(const ClassInfo& info) {
  if (!info.create) return nullptr;
  return attach(info.create());
}

// Takes ownership. The owner pointer and both lists are set before the run hears of the component;
// component_view_ mirrors components_ with raw pointers.
Component* Object::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  component_view_.push_back(c);
  run_->component_added(c);
  return c;
}

void Object::remove_component(Component* component) {
  if (component && &component->object() == this) run_->request_remove(component);
}

int Object::send_message(std::string_view operation, const Arg& arg) {
  int receivers = 0;
  // Works on a copy of weak handles, because an operation may add or destroy components. Destroyed
  // ones are skipped, and ones added meanwhile do not get this message.
  std::vector<Ref<Component>> targets(component_view_.begin(), component_view_.end());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c) continue;
    if (const Operation* op = c->class_info().find_operation(operation)) {
      op->call(*c, arg);
      ++receivers;
    }
  }
  return receivers;
}

void Object::destroy(float delay) {
  run_->request_destroy(this, delay);
}

void Object::set_persistent(bool persistent) {
  // Detaches to the root first, keeping its world placement; clearing the flag later does not
  // restore the parent.
  if (persistent && parent_) set_parent(nullptr, true);
  persistent_ = persistent;
}

// Descendants of a persistent object count as persistent too.
bool Object::persistent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->persistent_) return true;
  return false;
}

}  // namespace platform
