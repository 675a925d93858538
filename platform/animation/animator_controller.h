#pragma once
// An animator controller as data: parameters, layers, states with clip timing,
// timed events and state behaviours, and the transitions between states.
// Controllers are shared read-only by every animator that plays them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/arg.h"

namespace platform {

class StateMachineBehaviour;

enum class ParameterKind { trigger, boolean, integer, real };

const char* parameter_kind_name(ParameterKind kind);

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::trigger;
  bool default_bool = false;
  int default_int = 0;
  float default_float = 0;
};

// At `time` seconds into the clip, `operation` is sent to every component of the
// animator's object, with `argument` (none, int, float or text).
struct AnimationEvent {
  float time = 0;
  std::string operation;
  Arg argument;
};

// Makes the behaviours attached to a state, one instance per animator: `make`
// builds a configured one; when empty, the class is created by name with its
// default fields.
struct StateBehaviourFactory {
  std::string class_name;
  std::function<std::unique_ptr<StateMachineBehaviour>()> make;
};

struct AnimatorState {
  std::string name;
  float length = 0;  // seconds of clip
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  std::vector<StateBehaviourFactory> behaviours;
};

enum class ConditionTest { trigger_set, is_true, is_false, equals, not_equals, greater, less };

const char* condition_test_name(ConditionTest test);

struct TransitionCondition {
  std::string parameter;
  ConditionTest test = ConditionTest::trigger_set;
  float threshold = 0;  // int parameters compare against it as an int
};

// From a named state, or from any state when `from` is empty.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<TransitionCondition> conditions;
  // Fraction of the clip (normalized time) from which the transition may fire.
  std::optional<float> exit_time;
  // An any-state transition into the state already playing restarts it only when set.
  bool to_self = false;
};

struct AnimatorLayer {
  std::string name;
  float default_weight = 1;
  std::string default_state;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  int state_index(std::string_view state) const;  // -1 when absent
  int default_state_index() const;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  const AnimatorParameter* find_parameter(std::string_view parameter) const;
  int layer_index(std::string_view layer) const;  // -1 when absent
};

// "" when the controller is sound; otherwise a message naming the controller,
// the layer and the state or transition, and the problem.
std::string check_controller(const AnimatorController& controller);

}  // namespace platform
