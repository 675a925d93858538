/*
 * Looks up names in controller data and checks a whole controller before it is used.
 * check_controller walks parameters, then layers, and within a layer the states before the
 * transitions, handing the details to check_state and check_transition. It stops at the first
 * problem and returns it as text with the controller, layer and state or transition in front; an
 * empty text means that the controller passed. Animator relies on these rules when it indexes
 * states and reads parameter values without checking again.
 */
#include "platform/animation/animator_controller.h"

#include <cmath>
#include <set>

#include "platform/animation/state_machine_behaviour.h"
#include "platform/core/message_text.h"

namespace platform {

const char* parameter_kind_name(ParameterKind kind) {
  switch (kind) {
    case ParameterKind::trigger:
      return "trigger";
    case ParameterKind::boolean:
      return "bool";
    case ParameterKind::integer:
      return "int";
    case ParameterKind::real:
      return "float";
  }
  // Reached only by a value outside the enum.
  return "?";
}

const char* condition_test_name(ConditionTest test) {
  switch (test) {
    case ConditionTest::trigger_set:
      return "set";
    case ConditionTest::is_true:
      return "true";
    case ConditionTest::is_false:
      return "false";
    case ConditionTest::equals:
      return "equals";
    case ConditionTest::not_equals:
      return "not_equals";
    case ConditionTest::greater:
      return "greater";
    case ConditionTest::less:
      return "less";
  }
  return "?";
}

int AnimatorLayer::state_index(std::string_view state) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

// An empty default_state means the first state. -1 comes back for a layer without states or for a
// name that none of them has.
int AnimatorLayer::default_state_index() const {
  if (states.empty()) return -1;
  if (default_state.empty()) return 0;
  return state_index(default_state);
}

const AnimatorParameter* AnimatorController::find_parameter(std::string_view parameter) const {
  for (const auto& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

int AnimatorController::layer_index(std::string_view layer) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layer) return static_cast<int>(i);
  return -1;
}

namespace {

// Animator keeps a separate field per kind and a test reads one of them. Equals on a float
// parameter would compare the int field, which set_float does not write, so such pairs are
// refused.
bool test_fits(ConditionTest test, ParameterKind kind) {
  switch (kind) {
    case ParameterKind::trigger:
      return test == ConditionTest::trigger_set;
    case ParameterKind::boolean:
      return test == ConditionTest::is_true || test == ConditionTest::is_false;
    case ParameterKind::integer:
      return test == ConditionTest::equals || test == ConditionTest::not_equals ||
             test == ConditionTest::greater || test == ConditionTest::less;
    case ParameterKind::real:
      return test == ConditionTest::greater || test == ConditionTest::less;
  }
  return false;
}

std::string check_state(const AnimatorState& s) {
  // Finiteness is tested apart from the sign because NaN < 0 is false and would slip through.
  if (!std::isfinite(s.length) || s.length < 0) return "negative or invalid clip length";
  if (!std::isfinite(s.speed) || s.speed < 0) return "negative or invalid speed";
  // Shorter loops would fire their events thousands of times a frame.
  if (s.loop && s.length < 0.001f) return "a looping state needs a length of at least 0.001 s";
  for (std::size_t i = 0; i < s.events.size(); ++i) {
    const auto& e = s.events[i];
    std::string which = "event " + std::to_string(i) + " (" + quote(e.operation) + "): ";
    if (e.operation.empty()) return "event " + std::to_string(i) + ": no operation to call";
    // Both ends are allowed: in a 2 s clip, events at 0 and at 2 pass and one at 2.1 is refused.
    if (!std::isfinite(e.time) || e.time < 0 || e.time > s.length)
      return which + "time outside the clip (0 to its length)";
    if (std::holds_alternative<Ref<Object>>(e.argument))
      return which + "an event argument is an int, a float or a text";
  }
  // A behaviour with its own make function needs no registered class, as Animator then never looks
  // up the name.
  for (const auto& b : s.behaviours)
    if (!b.make && !BehaviourRegistry::instance().find(b.class_name))
      return "unknown state behaviour class " + quote(b.class_name);
  return {};
}

std::string check_transition(const AnimatorController& c, const AnimatorLayer& layer,
                             const AnimatorTransition& t) {
  // An empty from stands for any state, so only a name that is given has to exist in this layer.
  if (!t.from.empty() && layer.state_index(t.from) < 0)
    return "unknown state " + quote(t.from) + " to leave";
  if (layer.state_index(t.to) < 0) return "unknown state " + quote(t.to) + " to enter";
  if (t.exit_time && (!std::isfinite(*t.exit_time) || *t.exit_time < 0))
    return "negative or invalid exit time";
  // With nothing to test, transition_passes would return true and the transition would fire at
  // every advance.
  if (t.conditions.empty() && !t.exit_time) return "a transition needs a condition or an exit time";
  for (const auto& cond : t.conditions) {
    const AnimatorParameter* p = c.find_parameter(cond.parameter);
    if (!p) return "unknown parameter " + quote(cond.parameter) + " in a condition";
    if (!test_fits(cond.test, p->kind))
      return std::string("condition '") + condition_test_name(cond.test) + "' does not apply to " +
             parameter_kind_name(p->kind) + " parameter " + quote(p->name);
    if (!std::isfinite(cond.threshold)) return "invalid threshold for " + quote(p->name);
    // Animator casts the threshold to int, so 2.5 would be compared as 2; whole numbers such as 2
    // come through unchanged.
    if (p->kind == ParameterKind::integer && std::floor(cond.threshold) != cond.threshold)
      return "int parameter " + quote(p->name) + " compared with a non-integer";
  }
  return {};
}

}  // namespace

std::string check_controller(const AnimatorController& c) {
  std::string head = "controller " + quote(c.name);
  std::set<std::string, std::less<>> names;
  for (const auto& p : c.parameters) {
    if (p.name.empty()) return head + ": a parameter has no name";
    if (!names.insert(p.name).second) return head + ": duplicate parameter " + quote(p.name);
    if (p.kind == ParameterKind::real && !std::isfinite(p.default_float))
      return head + ": parameter " + quote(p.name) + ": invalid default";
  }
  if (c.layers.empty()) return head + ": no layer";
  // The set is reused, so a layer may carry the same name as a parameter; names must differ only
  // within each group.
  names.clear();
  for (const auto& layer : c.layers) {
    std::string at = head + ", layer " + quote(layer.name);
    if (layer.name.empty()) return head + ": a layer has no name";
    if (!names.insert(layer.name).second) return head + ": duplicate layer " + quote(layer.name);
    // The range test is negated as a whole so that a NaN weight, for which both comparisons are
    // false, is refused too.
    if (!(layer.default_weight >= 0 && layer.default_weight <= 1))
      return at + ": weight outside 0 to 1";
    if (layer.states.empty()) return at + ": no state";
    // Made anew for each layer, so two layers may both have a state of the same name.
    std::set<std::string, std::less<>> states;
    for (const auto& s : layer.states) {
      if (s.name.empty()) return at + ": a state has no name";
      if (!states.insert(s.name).second) return at + ": duplicate state " + quote(s.name);
      std::string err = check_state(s);
      if (!err.empty()) return at + ", state " + quote(s.name) + ": " + err;
    }
    // Comes after the test for an empty layer, so a negative index here can only mean an unknown
    // name.
    if (layer.default_state_index() < 0)
      return at + ": unknown default state " + quote(layer.default_state);
    // Runs once the layer's state names are known to be unique, so from and to each point to a
    // single state.
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
      const auto& t = layer.transitions[i];
      std::string err = check_transition(c, layer, t);
      if (!err.empty())
        return at + ", transition " + std::to_string(i) + " (" +
               (t.from.empty() ? std::string("any state") : t.from) + " -> " + t.to + "): " + err;
    }
  }
  return {};
}

}  // namespace platform
