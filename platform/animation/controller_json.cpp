/*
 * Turns a JSON document into an AnimatorController, refusing it at the first problem found.
 * parse_controller checks the nesting depth, then the read_ functions go down from parameters and
 * layers to states, events, behaviours, transitions and conditions, each first rejecting unknown
 * members. The `where` text grows on the way down, so a message carries its path, such as layer,
 * state, then event 0. A problem is thrown as a Refusal and becomes the returned text; a
 * controller that reads through still has to pass check_controller.
 */
#include "platform/animation/controller_json.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/animation/state_machine_behaviour.h"
#include "platform/core/message_text.h"

namespace platform {

namespace {

// Thrown inside this file only, caught by parse_controller.
struct Refusal {
  std::string text;
};

[[noreturn]] void refuse(const std::string& where, const std::string& problem) {
  throw Refusal{where + ": " + problem};
}

// Also makes sure `v` is an object, which the member lookups after it count on, so it has to run
// first in a reader.
void only_members(const Json& v, const std::string& where,
                  std::initializer_list<const char*> known) {
  if (!v.is_object()) refuse(where, std::string("expected an object, got ") + v.type_name());
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) refuse(where, "unknown member " + quote(it.key()));
  }
}

// A key written as null is found, not absent: a weight of null is refused by type instead of
// taking the default 1.
const Json* member(const Json& v, const char* key) {
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

std::string text_of(const Json& v, const char* key, const std::string& where, bool required) {
  const Json* m = member(v, key);
  if (!m) {
    if (required) refuse(where, std::string("missing '") + key + "'");
    return {};
  }
  if (!m->is_string())
    refuse(where, std::string("'") + key + "' must be a text, got " + m->type_name());
  return m->get<std::string>();
}

float number_of(const Json& v, const char* key, const std::string& where, float fallback) {
  const Json* m = member(v, key);
  if (!m) return fallback;
  if (!m->is_number())
    refuse(where, std::string("'") + key + "' must be a number, got " + m->type_name());
  // Beyond float, infinity (which the controller's check refuses), never an undefined cast.
  double d = m->get<double>();
  // 1e39 is above the float limit of about 3.4e38 and becomes infinity; -1e39 becomes negative
  // infinity.
  if (std::fabs(d) > std::numeric_limits<float>::max())
    return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

bool flag_of(const Json& v, const char* key, const std::string& where, bool fallback) {
  const Json* m = member(v, key);
  if (!m) return fallback;
  if (!m->is_boolean())
    refuse(where, std::string("'") + key + "' must be true or false, got " + m->type_name());
  return m->get<bool>();
}

// A number written 2.0 is held as floating point and refused, though its value is whole.
// 3000000000, parsed from text, is held unsigned, exceeds 2147483647 and is refused before the
// narrowing cast.
int int_of(const Json& m, const std::string& where, const char* key) {
  if (!m.is_number_integer())
    refuse(where, std::string("'") + key + "' must be an integer, got " + m.type_name());
  // Checked unsigned first: a number above 2^63 is held unsigned and would wrap if read signed.
  if (m.is_number_unsigned() ? m.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)
                             : m.get<std::int64_t>() < INT32_MIN)
    refuse(where, std::string("'") + key + "' is out of range");
  return static_cast<int>(m.get<std::int64_t>());
}

const Json& list_of(const Json& v, const char* key, const std::string& where) {
  // Static because the function returns a reference, and an absent list must yield something that
  // outlives the call. A list that is present is returned as a reference into `v`.
  static const Json empty = Json::array();
  const Json* m = member(v, key);
  if (!m) return empty;
  if (!m->is_array())
    refuse(where, std::string("'") + key + "' must be a list, got " + m->type_name());
  return *m;
}

AnimatorParameter read_parameter(const Json& v, const std::string& where) {
  only_members(v, where, {"name", "type", "default"});
  AnimatorParameter p;
  p.name = text_of(v, "name", where, true);
  std::string at = where + " " + quote(p.name);
  std::string type = text_of(v, "type", at, true);
  const Json* def = member(v, "default");
  if (type == "trigger") {
    p.kind = ParameterKind::trigger;
    if (def) refuse(at, "a trigger has no default");
  } else if (type == "bool") {
    p.kind = ParameterKind::boolean;
    p.default_bool = flag_of(v, "default", at, false);
  } else if (type == "int") {
    p.kind = ParameterKind::integer;
    if (def) p.default_int = int_of(*def, at, "default");
  } else if (type == "float") {
    p.kind = ParameterKind::real;
    p.default_float = number_of(v, "default", at, 0);
  } else {
    refuse(at, "unknown type " + quote(type) + " (one of: trigger, bool, int, float)");
  }
  return p;
}

AnimationEvent read_event(const Json& v, const std::string& where) {
  only_members(v, where, {"time", "call", "int", "float", "text"});
  AnimationEvent e;
  // Checked separately because number_of would quietly turn a missing time into 0.
  if (!member(v, "time")) refuse(where, "missing 'time'");
  e.time = number_of(v, "time", where, 0);
  e.operation = text_of(v, "call", where, true);
  // Counts the argument members, since a later one overwrites an earlier: with both int and text,
  // only the text would remain. With none, `argument` keeps its default.
  int arguments = 0;
  if (const Json* m = member(v, "int")) {
    e.argument = int_of(*m, where, "int");
    ++arguments;
  }
  if (member(v, "float")) {
    e.argument = number_of(v, "float", where, 0);
    ++arguments;
  }
  if (member(v, "text")) {
    e.argument = text_of(v, "text", where, true);
    ++arguments;
  }
  if (arguments > 1) refuse(where, "an event takes one argument at most");
  return e;
}

// Creates the behaviour once at load and throws it away, so an unknown class or bad field is
// reported with its place in the file, not when an animator first needs it.
StateBehaviourFactory read_behaviour(const Json& v, const std::string& where) {
  only_members(v, where, {"class", "fields"});
  StateBehaviourFactory factory;
  factory.class_name = text_of(v, "class", where, true);
  // A copy of the fields, because `make` may run after the parsed document is gone. It is shared,
  // so copying the factory does not duplicate the JSON. Null stands for absent fields and leaves
  // the class defaults.
  auto fields = std::make_shared<const Json>(member(v, "fields") ? *member(v, "fields") : Json());
  std::string error;
  if (!create_behaviour(factory.class_name, fields.get(), error)) refuse(where, error);
  factory.make = [name = factory.class_name, fields] {
    std::string ignored;  // the same fields were accepted at load
    return create_behaviour(name, fields.get(), ignored);
  };
  return factory;
}

AnimatorState read_state(const Json& v, const std::string& where) {
  only_members(v, where, {"name", "length", "loop", "speed", "events", "behaviours"});
  AnimatorState s;
  s.name = text_of(v, "name", where, true);
  std::string at = where + ", state " + quote(s.name);
  s.length = number_of(v, "length", at, 0);
  s.loop = flag_of(v, "loop", at, false);
  s.speed = number_of(v, "speed", at, 1);
  const Json& events = list_of(v, "events", at);
  for (std::size_t i = 0; i < events.size(); ++i)
    s.events.push_back(read_event(events[i], at + ", event " + std::to_string(i)));
  const Json& behaviours = list_of(v, "behaviours", at);
  for (std::size_t i = 0; i < behaviours.size(); ++i)
    s.behaviours.push_back(read_behaviour(behaviours[i], at + ", behaviour " + std::to_string(i)));
  return s;
}

// With a parameter alone no test is counted and `test` stays trigger_set, the form for triggers. A
// walking parameter with "is" false gives is_false. Whether the test suits the parameter's kind is
// not looked at here.
TransitionCondition read_condition(const Json& v, const std::string& where) {
  only_members(v, where, {"param", "is", "equals", "not_equals", "greater", "less"});
  TransitionCondition c;
  c.parameter = text_of(v, "param", where, true);
  int tests = 0;
  if (member(v, "is")) {
    c.test = flag_of(v, "is", where, true) ? ConditionTest::is_true : ConditionTest::is_false;
    ++tests;
  }
  const std::pair<const char*, ConditionTest> compares[] = {
      {"equals", ConditionTest::equals},
      {"not_equals", ConditionTest::not_equals},
      {"greater", ConditionTest::greater},
      {"less", ConditionTest::less}};
  for (const auto& [key, test] : compares)
    if (member(v, key)) {
      c.test = test;
      c.threshold = number_of(v, key, where, 0);
      ++tests;
    }
  // With both greater and less, only less would remain, since the later key in the table
  // overwrites `test` and `threshold`; two tests are therefore refused.
  if (tests > 1) refuse(where, "a condition tests one thing");
  return c;
}

AnimatorTransition read_transition(const Json& v, const std::string& where) {
  only_members(v, where, {"from", "to", "when", "exit_time", "to_self"});
  AnimatorTransition t;
  t.from = text_of(v, "from", where, true);
  // An empty name is how AnimatorTransition marks any state, so the star is translated here.
  if (t.from == "*") t.from.clear();
  t.to = text_of(v, "to", where, true);
  const Json& when = list_of(v, "when", where);
  for (std::size_t i = 0; i < when.size(); ++i)
    t.conditions.push_back(read_condition(when[i], where + ", condition " + std::to_string(i)));
  if (member(v, "exit_time")) t.exit_time = number_of(v, "exit_time", where, 0);
  t.to_self = flag_of(v, "to_self", where, false);
  // Must follow the star's translation, since an empty `from` is what tells an any-state
  // transition.
  if (t.to_self && !t.from.empty()) refuse(where, "'to_self' is for any-state transitions");
  return t;
}

AnimatorLayer read_layer(const Json& v, const std::string& where) {
  only_members(v, where, {"name", "weight", "default_state", "states", "transitions"});
  AnimatorLayer layer;
  layer.name = text_of(v, "name", where, true);
  std::string at = where + ", layer " + quote(layer.name);
  layer.default_weight = number_of(v, "weight", at, 1);
  layer.default_state = text_of(v, "default_state", at, false);
  const Json& states = list_of(v, "states", at);
  for (std::size_t i = 0; i < states.size(); ++i) {
    AnimatorState s = read_state(states[i], at);
    // A transition could not start from such a state by name, since read_transition turns the star
    // into any state.
    if (s.name == "*") refuse(at, "'*' stands for any state and cannot name one");
    layer.states.push_back(std::move(s));
  }
  const Json& transitions = list_of(v, "transitions", at);
  for (std::size_t i = 0; i < transitions.size(); ++i)
    layer.transitions.push_back(
        read_transition(transitions[i], at + ", transition " + std::to_string(i)));
  return layer;
}

}  // namespace

std::variant<AnimatorController, std::string> parse_controller(const Json& json,
                                                               std::string_view name) {
  AnimatorController c;
  c.name = std::string(name);
  std::string where = "controller " + quote(c.name);
  // Comes before any member is read, so an over-nested document is turned away whole, even where
  // the depth sits in a behaviour's fields.
  if (json_deeper_than(json, json_max_depth))
    return where + ": lists and objects nested deeper than " + std::to_string(json_max_depth) +
           " levels";
  // Both kinds of failure below leave as text, and the partly filled controller is dropped.
  // Exceptions of other types pass through to the caller.
  try {
    only_members(json, where, {"parameters", "layers"});
    const Json& parameters = list_of(json, "parameters", where);
    for (std::size_t i = 0; i < parameters.size(); ++i)
      c.parameters.push_back(read_parameter(parameters[i], where + ", parameter"));
    const Json& layers = list_of(json, "layers", where);
    for (std::size_t i = 0; i < layers.size(); ++i)
      c.layers.push_back(read_layer(layers[i], where));
  } catch (const Refusal& r) {
    return r.text;
  } catch (const nlohmann::json::exception& e) {
    return where + ": " + e.what();
  }
  // Needs the finished controller: the readers do not look names up, so a `default_state` or a
  // transition's `to` is still text taken as written.
  std::string err = check_controller(c);
  if (!err.empty()) return err;
  return c;
}

}  // namespace platform
