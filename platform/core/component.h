#pragma once
// The base of every component. Hooks are called by the run in the frame order
// documented in run.h; pointer hooks by the pointer router.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/class_info.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class Object;
class Run;

using RoutineId = unsigned long long;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override;

  static const ClassInfo& static_class();
  virtual const ClassInfo& class_info() const { return static_class(); }

  Object& object() const { return *object_; }
  Run& run() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool is_active_and_enabled() const;
  bool started() const { return started_; }
  // True once destruction is requested; the component stays readable to the end of the frame.
  bool destroying() const { return destroying_; }

  template <class T>
  T* get_component() const;

  // Named delayed calls of this component's own operations.
  void invoke(std::string_view operation, float delay);
  void invoke_repeating(std::string_view operation, float delay, float period);
  void cancel_invoke(std::string_view operation);
  void cancel_invoke();
  bool is_invoking(std::string_view operation) const;
  bool is_invoking() const;
  // Calls one of this component's operations by name now; false when it has none of that name.
  bool call(std::string_view operation, const Arg& arg = {});

  // Routines run while the object stays active.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();
  bool routine_running(RoutineId id) const;

  // Lifecycle hooks.
  virtual void on_create() {}
  virtual void on_enabled() {}
  virtual void on_disabled() {}
  virtual void scene_start() {}
  virtual void frame_update() {}
  virtual void end_of_frame() {}
  virtual void on_destroy() {}

  // Pointer hooks, for the component's own object's colliders.
  virtual void pointer_enter() {}
  virtual void pointer_exit() {}
  virtual void pointer_over() {}
  virtual void pointer_down() {}
  virtual void pointer_up() {}
  virtual void pointer_click() {}

  // Platform components that advance with the animators and audio (phase 6).
  virtual bool wants_system_update() const { return false; }
  virtual void system_update(float /*dt*/) {}

 private:
  friend class Object;
  friend class Run;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool enable_notified_ = false;  // on_enabled was delivered and not yet undone
};

}  // namespace platform

#include "platform/core/object.h"

namespace platform {
template <class T>
T* Component::get_component() const {
  return object_->get_component<T>();
}
}  // namespace platform
