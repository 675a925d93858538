/*
 * Implements the common part of components: the enabled state with its hooks, and calls by name.
 * Delayed calls and routines are forwarded to the run with this component as owner.
 */
#include "platform/core/component.h"

#include "platform/core/run.h"

namespace platform {

Component::~Component() = default;

const ClassInfo& Component::static_class() {
  // The root of every class chain: it has no base, which ends the searches, and no factory.
  static ClassInfo info = [] {
    ClassInfo i;
    i.name = "Component";
    return i;
  }();
  return info;
}

Run& Component::run() const {
  // object_ is null until the component is attached, so a component's constructor must not call
  // this.
  return object_->run();
}

const std::string& Component::name() const {
  return object_->name();
}

void Component::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is already stored, but no hook is called while the object is inactive or the
  // component is not yet created or is being destroyed.
  if (!object_->active_in_hierarchy() || !created_ || destroying_) return;
  if (enabled && !enable_notified_) {
    // Set before the hook runs, so that an on_enabled which disables the component again still
    // gets its matching on_disabled.
    enable_notified_ = true;
    on_enabled();
  } else if (!enabled && enable_notified_) {
    enable_notified_ = false;
    on_disabled();
  }
}

bool Component::is_active_and_enabled() const {
  return enabled_ && object_->active_in_hierarchy();
}

void Component::invoke(std::string_view operation, float delay) {
  run().invoke(this, operation, delay, -1.0f);
}

void Component::invoke_repeating(std::string_view operation, float delay, float period) {
  run().invoke(this, operation, delay, period);
}

void Component::cancel_invoke(std::string_view operation) {
  run().cancel_invoke(this, operation, false);
}

void Component::cancel_invoke() {
  run().cancel_invoke(this, {}, true);
}

bool Component::is_invoking(std::string_view operation) const {
  return run().is_invoking(this, operation, false);
}

bool Component::is_invoking() const {
  return run().is_invoking(this, {}, true);
}

bool Component::call(std::string_view operation, const Arg& arg) {
  const Operation* op = class_info().find_operation(operation);
  if (!op) return false;
  op->call(*this, arg);
  return true;
}

RoutineId Component::start_routine(Routine routine) {
  return run().start_routine(this, std::move(routine));
}

void Component::stop_routine(RoutineId id) {
  run().stop_routine(id);
}

void Component::stop_all_routines() {
  run().stop_routines_of(this);
}

bool Component::routine_running(RoutineId id) const {
  return run().routine_running(id);
}

}  // namespace platform
