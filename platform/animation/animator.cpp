/*
 * Plays a shared, constant controller on one object, while state times, weights, parameter values
 * and behaviours belong to this animator alone. system_update drives the layers through
 * advance_layer. Both play and fired transitions end in change_state, so exit and enter calls run
 * the same way for either. Events and behaviours may call back into the animator, so
 * controller_generation_ and each layer's generation are compared after such calls, and work on a
 * state that has been left stops there. The controller path is resolved on first need, which is
 * why even const getters may load it.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/animation_system.h"
#include "platform/animation/clip_timeline.h"
#include "platform/core/run.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(Animator)

void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::warn(const std::string& text) const {
  run().log().warning("animator '" + object().path() + "': " + text);
}

// The object's path is taken at the time of the call. One copy stays in this animator's list and
// the other goes to the run-wide record, so clearing the run's list leaves this one intact.
void Animator::record(std::string call, std::string name, std::string value, int layer) {
  AnimatorCall c{object().path(), std::move(call), std::move(name), std::move(value), layer};
  calls_.push_back(c);
  run().animation().record(std::move(c));
}

int Animator::count(std::string_view call, std::string_view name) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.call == call && (name.empty() || c.name == name)) ++n;
  return n;
}

bool Animator::running() const {
  return is_active_and_enabled() && !destroying();
}

// Controller ------------------------------------------------------------------

void Animator::resolve_controller() {
  if (!resolve_pending_) return;
  // Cleared before the lookup, so a path that finds nothing is logged once and not tried again at
  // each getter or update. From then on the animator works as one without a controller.
  resolve_pending_ = false;
  if (controller_ || controller.empty()) return;
  auto found = run().animation().find(controller.path);
  if (!found) {
    run().log().error("animator '" + object().path() + "': no controller at '" + controller.path +
                      "'");
    return;
  }
  controller_ = std::move(found);
  reset_to_defaults();
}

void Animator::reset_to_defaults() {
  // Bumped first, so an advance or a behaviour loop further up the stack sees that its layer data
  // is gone and does not touch it again.
  ++controller_generation_;
  // Behaviours are moved out before layers_ is cleared, since one of them may be the caller of
  // this very reset. With depth_ at 0 none is running and they can be destroyed at once.
  for (auto& ls : layers_)
    for (auto& list : ls.behaviours)
      for (auto& b : list) retired_.push_back(std::move(b));
  if (depth_ == 0) retired_.clear();
  layers_.clear();
  values_.clear();
  consumed_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters)
    values_[p.name] = Value{p.kind, p.default_bool, p.default_int, p.default_float};
  for (const auto& layer : controller_->layers) {
    LayerState ls;
    ls.state = layer.default_state_index();
    ls.weight = layer.default_weight;
    // One list is added per state even when the state has no behaviours, because each_behaviour
    // indexes this vector by state number.
    for (const auto& state : layer.states) {
      auto& list = ls.behaviours.emplace_back();
      for (const auto& factory : state.behaviours) {
        std::string err;
        // A factory's own make function comes first; the class name is looked up only without one.
        // A behaviour that can't be made is logged and left out, and the state still plays.
        auto b = factory.make ? factory.make() : create_behaviour(factory.class_name, nullptr, err);
        if (b)
          list.push_back(std::move(b));
        else
          warn("state '" + state.name +
               "': " + (err.empty() ? "behaviour '" + factory.class_name + "' not made" : err));
      }
    }
    layers_.push_back(std::move(ls));
  }
}

// Goes back to the default states without calling on_state_exit. Clearing entered makes the next
// advance call on_state_enter again, and the new generation stops any loop still running on the
// old state. Layer weights and parameter values are kept.
void Animator::rewind() {
  if (!controller_) return;
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    auto& ls = layers_[l];
    ls.state = controller_->layers[l].default_state_index();
    ls.time = 0;
    ls.entered = false;
    ls.fresh = true;
    ls.advanced = false;
    ++ls.generation;
  }
}

void Animator::set_controller(std::string_view path) {
  // Recorded before the lookup, so a call with an unknown path is counted too.
  record("set_controller", std::string(path));
  auto found = run().animation().find(path);
  if (!found) {
    warn("no controller at '" + std::string(path) + "'");
    return;
  }
  resolve_pending_ = false;
  controller.path = std::string(path);
  controller_ = std::move(found);
  reset_to_defaults();
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> c) {
  record("set_controller", c ? c->name : std::string());
  if (c) {
    std::string err = check_controller(*c);
    if (!err.empty()) {
      warn("controller refused: " + err);
      return;
    }
  }
  // Accepting a controller here, even a null one, cancels the pending scene path, which would
  // otherwise be loaded later in its place. A null controller leaves no layers and no parameters.
  resolve_pending_ = false;
  controller_ = std::move(c);
  reset_to_defaults();
}

bool Animator::has_controller() const {
  const_cast<Animator*>(this)->resolve_controller();
  return controller_ != nullptr;
}

void Animator::on_create() {
  resolve_controller();
}

void Animator::on_disabled() {
  // Disabling only the component leaves the object active, so the state and time are kept and play
  // goes on from there once it is enabled.
  if (!object().active_in_hierarchy()) rewind();
}

// Parameters ------------------------------------------------------------------

Animator::Value* Animator::parameter(std::string_view name, ParameterKind kind, const char* what) {
  resolve_controller();
  auto it = values_.find(name);
  if (!controller_) {
    // Without a controller any name is accepted and takes the kind of the latest setter. After
    // set_bool("x", true) and set_int("x", 2) there is one entry of integer kind, so get_int gives
    // 2 and get_bool gives false.
    if (it == values_.end()) it = values_.emplace(std::string(name), Value{}).first;
    it->second.kind = kind;
    return &it->second;
  }
  if (it == values_.end()) {
    warn(std::string("no parameter '") + std::string(name) + "' to " + what);
    return nullptr;
  }
  if (it->second.kind != kind) {
    warn("parameter '" + std::string(name) + "' is a " + parameter_kind_name(it->second.kind) +
         ", not a " + parameter_kind_name(kind));
    return nullptr;
  }
  return &it->second;
}

// The read side stays silent: a missing name or another kind gives null, which the getters turn
// into false or 0. Only the setters, through parameter(), log a warning.
const Animator::Value* Animator::find_value(std::string_view name, ParameterKind kind) const {
  const_cast<Animator*>(this)->resolve_controller();
  auto it = values_.find(name);
  if (it == values_.end() || it->second.kind != kind) return nullptr;
  return &it->second;
}

void Animator::set_trigger(std::string_view name) {
  record("set_trigger", std::string(name));
  if (Value* v = parameter(name, ParameterKind::trigger, "set")) v->b = true;
}

void Animator::reset_trigger(std::string_view name) {
  record("reset_trigger", std::string(name));
  if (Value* v = parameter(name, ParameterKind::trigger, "reset")) v->b = false;
}

bool Animator::get_trigger(std::string_view name) const {
  const Value* v = find_value(name, ParameterKind::trigger);
  return v && v->b;
}

void Animator::set_bool(std::string_view name, bool value) {
  record("set_bool", std::string(name), value ? "true" : "false");
  if (Value* v = parameter(name, ParameterKind::boolean, "set")) v->b = value;
}

bool Animator::get_bool(std::string_view name) const {
  const Value* v = find_value(name, ParameterKind::boolean);
  return v && v->b;
}

void Animator::set_int(std::string_view name, int value) {
  record("set_int", std::string(name), std::to_string(value));
  if (Value* v = parameter(name, ParameterKind::integer, "set")) v->i = value;
}

int Animator::get_int(std::string_view name) const {
  const Value* v = find_value(name, ParameterKind::integer);
  return v ? v->i : 0;
}

void Animator::set_float(std::string_view name, float value) {
  record("set_float", std::string(name), format_float(value));
  if (Value* v = parameter(name, ParameterKind::real, "set")) v->f = value;
}

float Animator::get_float(std::string_view name) const {
  const Value* v = find_value(name, ParameterKind::real);
  return v ? v->f : 0.0f;
}

// Layers and states -----------------------------------------------------------

int Animator::layer_count() const {
  const_cast<Animator*>(this)->resolve_controller();
  return static_cast<int>(layers_.size());
}

int Animator::layer_index(std::string_view name) const {
  const_cast<Animator*>(this)->resolve_controller();
  return controller_ ? controller_->layer_index(name) : -1;
}

float Animator::layer_weight(int layer) const {
  if (layer < 0 || layer >= layer_count()) return 0;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::set_layer_weight(int layer, float weight) {
  // layer_count() resolves a pending controller, so controller_ may be used on the next line once
  // known is true.
  bool known = layer >= 0 && layer < layer_count();
  record("set_layer_weight", known ? controller_->layers[static_cast<std::size_t>(layer)].name : "",
         format_float(weight), layer);
  if (!known) {
    warn("no layer " + std::to_string(layer));
    return;
  }
  // Written as a test for above 0 so that a NaN weight also ends up as 0. A weight of 1.5 is
  // stored as 1.
  layers_[static_cast<std::size_t>(layer)].weight = weight > 0 ? std::min(weight, 1.0f) : 0.0f;
}

void Animator::play(std::string_view state, int layer, std::optional<float> normalized_time) {
  record("play", std::string(state), normalized_time ? format_float(*normalized_time) : "", layer);
  resolve_controller();
  if (!controller_) return;
  int found = -1;
  int count = static_cast<int>(layers_.size());
  // With a layer given, the loop looks at that layer only; with a negative one it walks up from 0
  // and stops at the first match. A layer number past the end runs no pass and ends in the warning
  // below.
  for (int l = layer < 0 ? 0 : layer; l < count && (layer < 0 || l == layer); ++l)
    if (controller_->layers[static_cast<std::size_t>(l)].state_index(state) >= 0) {
      found = l;
      break;
    }
  if (found < 0) {
    warn("no state '" + std::string(state) + "' to play" +
         (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
    return;
  }
  const AnimatorLayer& data = controller_->layers[static_cast<std::size_t>(found)];
  int index = data.state_index(state);
  if (!normalized_time && layers_[static_cast<std::size_t>(found)].state == index) return;
  float fraction = normalized_time && *normalized_time > 0 ? *normalized_time : 0.0f;
  // The fraction is turned into clip time: 0.25 of a 2 s clip starts at 0.5 s. Negative fractions
  // were raised to 0 above, while values over 1 are passed on as they are.
  change_state(found, index, fraction * data.states[static_cast<std::size_t>(index)].length);
}

bool Animator::current_state_is(int layer, std::string_view state) const {
  // The range is checked here as well because current_state_name gives "" for a missing layer,
  // which would otherwise match an empty state name.
  return layer >= 0 && layer < layer_count() && current_state_name(layer) == state;
}

std::string Animator::current_state_name(int layer) const {
  if (layer < 0 || layer >= layer_count()) return {};
  const auto& l = static_cast<std::size_t>(layer);
  return controller_->layers[l].states[static_cast<std::size_t>(layers_[l].state)].name;
}

float Animator::normalized_time(int layer) const {
  if (layer < 0 || layer >= layer_count()) return 0;
  const auto& ls = layers_[static_cast<std::size_t>(layer)];
  float length = controller_->layers[static_cast<std::size_t>(layer)]
                     .states[static_cast<std::size_t>(ls.state)]
                     .length;
  // A clip of no length can't be divided by, so it counts as not started before its first advance
  // and as finished after it.
  if (length <= 0) return ls.advanced ? 1.0f : 0.0f;
  return ls.time / length;
}

// Needs a valid layer and a controller, as the index is not checked here; each_behaviour calls it
// after comparing the generations.
AnimatorStateInfo Animator::state_info(int layer) const {
  const auto l = static_cast<std::size_t>(layer);
  const AnimatorState& s =
      controller_->layers[l].states[static_cast<std::size_t>(layers_[l].state)];
  return {s.name, layer, s.length, s.loop, normalized_time(layer)};
}

// Advancing -------------------------------------------------------------------

template <class F>
bool Animator::each_behaviour(int layer, F&& call) {
  const auto l = static_cast<std::size_t>(layer);
  const auto controller_generation = controller_generation_;
  const auto generation = layers_[l].generation;
  const auto state = static_cast<std::size_t>(layers_[l].state);
  for (std::size_t i = 0;; ++i) {
    // Compared before the size test, so a change made by the last behaviour is also reported as
    // false. The list is fetched again on each pass because a swap rebuilds layers_.
    if (controller_generation_ != controller_generation || layers_[l].generation != generation)
      return false;
    auto& list = layers_[l].behaviours[state];
    if (i >= list.size()) return true;
    // The raised depth_ makes a controller swap inside the call park the behaviours in retired_,
    // so the one now running is not destroyed under itself. It is also needed for play, which can
    // come from outside system_update.
    ++depth_;
    call(*list[i], state_info(layer));
    --depth_;
  }
}

void Animator::enter(int layer) {
  // Set before the calls, so a behaviour that moves the layer from its own on_state_enter gets its
  // on_state_exit.
  layers_[static_cast<std::size_t>(layer)].entered = true;
  each_behaviour(layer, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
    b.on_state_enter(*this, info, layer);
  });
}

void Animator::change_state(int layer, int state, float time) {
  const auto l = static_cast<std::size_t>(layer);
  const auto controller_generation = controller_generation_;
  // Raised before the exit calls, so loops further up that were working on the old state stop.
  const auto generation = ++layers_[l].generation;
  if (layers_[l].entered) {
    // Cleared before the exit behaviours run. If one of them calls play, the nested change_state
    // finds entered false and does not send on_state_exit a second time.
    layers_[l].entered = false;
    bool intact =
        each_behaviour(layer, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
          b.on_state_exit(*this, info, layer);
        });
    // An exit behaviour that swapped the controller or moved the layer wins.
    if (!intact || controller_generation_ != controller_generation ||
        layers_[l].generation != generation)
      return;
  }
  auto& ls = layers_[l];
  ls.state = state;
  ls.time = time;
  ls.fresh = true;
  ls.advanced = false;
  // When the animator is not running, the new state is only stored; entered stays false and the
  // next advance enters it.
  if (running()) enter(layer);
}

bool Animator::transition_passes(const AnimatorTransition& t, int layer) const {
  if (t.exit_time) {
    const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
    // A clip of no length has reached every exit time once it has advanced.
    if (!ls.advanced) return false;
    // With an exit time of 0.9 and a 2 s clip this opens at 1.8 s. A clip of no length skips the
    // comparison, so even an exit time of 3 is met after one advance.
    if (normalized_time(layer) < *t.exit_time &&
        controller_->layers[static_cast<std::size_t>(layer)]
                .states[static_cast<std::size_t>(ls.state)]
                .length > 0)
      return false;
  }
  for (const auto& cond : t.conditions) {
    auto it = values_.find(cond.parameter);
    if (it == values_.end()) return false;
    const Value& v = it->second;
    switch (cond.test) {
      case ConditionTest::trigger_set:
        // A trigger already used by an earlier layer has b false but is listed in consumed_, so it
        // still counts as set for the rest of this advance.
        if (!v.b &&
            std::find(consumed_.begin(), consumed_.end(), cond.parameter) == consumed_.end())
          return false;
        break;
      case ConditionTest::is_true:
        if (!v.b) return false;
        break;
      case ConditionTest::is_false:
        if (v.b) return false;
        break;
      case ConditionTest::equals:
        if (v.i != static_cast<int>(cond.threshold)) return false;
        break;
      case ConditionTest::not_equals:
        if (v.i == static_cast<int>(cond.threshold)) return false;
        break;
      case ConditionTest::greater:
        if (v.kind == ParameterKind::integer ? !(v.i > static_cast<int>(cond.threshold))
                                             : !(v.f > cond.threshold))
          return false;
        break;
      case ConditionTest::less:
        if (v.kind == ParameterKind::integer ? !(v.i < static_cast<int>(cond.threshold))
                                             : !(v.f < cond.threshold))
          return false;
        break;
    }
  }
  return true;
}

bool Animator::try_transitions(int layer) {
  const AnimatorLayer& data = controller_->layers[static_cast<std::size_t>(layer)];
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  // Two passes over the same list: first the transitions with an empty from, then those that leave
  // the current state. At most one fires, so a layer makes one transition per advance.
  for (int any = 1; any >= 0; --any)
    for (const auto& t : data.transitions) {
      if (any ? !t.from.empty() : (t.from.empty() || data.state_index(t.from) != ls.state))
        continue;
      int to = data.state_index(t.to);
      // Without to_self, an any-state transition whose condition stays true would restart its own
      // target at each advance.
      if (any && to == ls.state && !t.to_self) continue;
      if (!transition_passes(t, layer)) continue;
      for (const auto& cond : t.conditions)
        if (cond.test == ConditionTest::trigger_set) {
          // Triggers are used up before change_state, so one that an exit or enter behaviour sets
          // again stays set for the next advance.
          values_[cond.parameter].b = false;
          consumed_.push_back(cond.parameter);
        }
      change_state(layer, to, 0);
      return true;
    }
  return false;
}

void Animator::advance_layer(int layer, float dt) {
  const auto l = static_cast<std::size_t>(layer);
  const auto controller_generation = controller_generation_;
  if (!layers_[l].entered) {
    const auto generation = layers_[l].generation;
    enter(layer);
    // If entering moved the layer, swapped the controller or stopped the animator, this advance
    // ends for the layer and the new state waits for the next one.
    if (!running() || controller_generation_ != controller_generation ||
        layers_[l].generation != generation)
      return;
  }
  const auto generation = layers_[l].generation;
  auto stopped = [&] {
    return !running() || controller_generation_ != controller_generation ||
           layers_[l].generation != generation;
  };
  const AnimatorState& state =
      controller_->layers[l].states[static_cast<std::size_t>(layers_[l].state)];
  LayerState& ls = layers_[l];
  // The span from before to the new time picks the due events. With dt 0.1 and speed 2, a state at
  // 0.5 s covers 0.5 to 0.7 s.
  float before = ls.time;
  ls.time += dt * state.speed;
  bool include_start = ls.fresh;
  ls.fresh = false;
  ls.advanced = true;
  // A weight of 0 silences only the events; time, behaviour updates and transitions go on as
  // usual.
  if (ls.weight > 0)
    for (const DueEvent& due : events_due(state, before, ls.time, include_start)) {
      const AnimationEvent& e = state.events[static_cast<std::size_t>(due.index)];
      if (object().send_message(e.operation, e.argument) == 0)
        warn("event '" + e.operation + "' of state '" + state.name + "' reached no component");
      // Checked after each event, since its receiver may disable the animator, play another state
      // or swap the controller. The remaining events are then dropped, and ls must not be used any
      // more.
      if (stopped()) return;
    }
  each_behaviour(layer, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
    b.on_state_update(*this, info, layer);
  });
  if (stopped()) return;
  try_transitions(layer);
}

void Animator::system_update(float dt) {
  resolve_controller();
  if (!controller_) return;
  ++depth_;
  auto keep = controller_;  // events may swap the controller under this advance
  const auto controller_generation = controller_generation_;
  consumed_.clear();
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    // After a swap the loop ends, so the new controller's layers start together at the next
    // advance.
    if (!running() || controller_generation_ != controller_generation) break;
    advance_layer(static_cast<int>(l), dt);
  }
  consumed_.clear();
  --depth_;
  // Only the outermost update frees retired behaviours; a nested one could still have their calls
  // above it on the stack.
  if (depth_ == 0) retired_.clear();
}

}  // namespace platform
