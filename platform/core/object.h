#pragma once
// A scene object: name, tag, layer, active flags, a 2D transform (position with z,
// rotation about z in degrees, scale), a parent, ordered children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Component;
class Run;
struct ClassInfo;

class Object : public Lifetime {
 public:
  ~Object() override;

  Run& run() const { return *run_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }
  // Slash-separated names from the root, e.g. "room/door/handle".
  std::string path() const;

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  // Transform. Rotation is about z, in degrees.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  float local_rotation() const { return local_rotation_; }
  void set_local_rotation(float degrees) { local_rotation_ = degrees; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }
  Vec3 position() const;
  void set_position(Vec3 world);
  float rotation() const;  // world, in [0, 360)
  void set_rotation(float degrees);
  Vec3 lossy_scale() const;
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;

  Object* parent() const { return parent_; }
  // keep_world: the world position, rotation and scale stay as they were.
  void set_parent(Object* parent, bool keep_world = true);
  const std::vector<Object*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  // A direct child by name, or a descendant by "a/b" path; null when absent.
  Object* find_child(std::string_view path) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  bool is_descendant_of(const Object* ancestor) const;

  // Components, in the order they were added.
  const std::vector<Component*>& components() const { return component_view_; }
  template <class T>
  T* get_component() const;
  template <class T>
  std::vector<T*> get_components() const;
  // This object first, then its descendants in pre-order.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* get_component_in_parent() const;
  template <class T, class... A>
  T* add_component(A&&... args);
  Component* add_component(const ClassInfo& info);
  // Deferred to the end of the frame, like destroying an object.
  void remove_component(Component* component);

  // Calls the named operation on every component of this object that has it;
  // returns how many did.
  int send_message(std::string_view operation, const Arg& arg = {});

  // Deferred to the end of the frame (or after `delay` seconds).
  void destroy(float delay = 0);
  bool destroying() const { return destroying_; }
  void set_persistent(bool persistent = true);
  bool persistent() const;

 private:
  friend class Run;
  Object(Run& run, std::string name);
  Component* attach(std::unique_ptr<Component> component);
  // Recomputes the cached flag below this object; returns whether it changed here.
  bool refresh_active();
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

  Run* run_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;  // cached: self and every ancestor active
  bool destroying_ = false;
  bool persistent_ = false;
  unsigned long long serial_ = 0;  // creation order, for deterministic lookups
  Vec3 local_position_;
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> component_view_;
};

template <class T>
T* Object::get_component() const {
  for (Component* c : component_view_)
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::get_components() const {
  std::vector<T*> out;
  for (Component* c : component_view_)
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <class T>
void Object::collect_in_children(std::vector<T*>& out, bool include_inactive,
                                 bool first_only) const {
  if (!include_inactive && !active_in_hierarchy()) return;
  for (Component* c : component_view_)
    if (auto* t = dynamic_cast<T*>(c)) {
      out.push_back(t);
      if (first_only) return;
    }
  for (Object* child : children_) {
    child->collect_in_children(out, include_inactive, first_only);
    if (first_only && !out.empty()) return;
  }
}

template <class T>
T* Object::get_component_in_children(bool include_inactive) const {
  std::vector<T*> out;
  // The object itself counts even when inactive, as the engine does for its own lookups.
  for (Component* c : component_view_)
    if (auto* t = dynamic_cast<T*>(c)) return t;
  for (Object* child : children_) {
    child->collect_in_children(out, include_inactive, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  for (Component* c : component_view_)
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  for (Object* child : children_) child->collect_in_children(out, include_inactive, false);
  return out;
}

template <class T>
T* Object::get_component_in_parent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->get_component<T>()) return t;
  return nullptr;
}

template <class T, class... A>
T* Object::add_component(A&&... args) {
  return static_cast<T*>(attach(std::make_unique<T>(std::forward<A>(args)...)));
}

}  // namespace platform
