#pragma once
// Animator controllers from JSON (files under resources). The shape:
//
//   {
//     "parameters": [
//       {"name": "grab", "type": "trigger"},
//       {"name": "walking", "type": "bool", "default": false},
//       {"name": "talk_indx", "type": "int", "default": 0},
//       {"name": "offset", "type": "float", "default": 0.5}
//     ],
//     "layers": [{
//       "name": "Front", "weight": 1, "default_state": "stand",
//       "states": [
//         {"name": "stand", "length": 1, "loop": true},
//         {"name": "grab", "length": 0.75, "speed": 1,
//          "events": [{"time": 0.5, "call": "complete_use_animation"},
//                     {"time": 0.75, "call": "end_use_animation"},
//                     {"time": 0.25, "call": "set_movement_speed", "float": 8}],
//          "behaviours": [{"class": "disable_animator_vars",
//                          "fields": {"bool_list": ["walking"]}}]}
//       ],
//       "transitions": [
//         {"from": "stand", "to": "grab", "when": [{"param": "grab"}]},
//         {"from": "*", "to": "stand", "when": [{"param": "walking", "is": false}]},
//         {"from": "grab", "to": "stand", "exit_time": 1}
//       ]
//     }]
//   }
//
// Parameters: "type" is trigger, bool, int or float; "default" is optional.
// Layers: "weight" (0 to 1) defaults to 1, "default_state" to the first state.
// States: "length" in seconds (default 0), "loop" (false), "speed" (1, not
// negative), "events" (at clip times from 0 to the length, calling an operation
// with at most one of "int", "float" or "text" as its argument), "behaviours"
// (a registered class and optional fields).
// Transitions: "from" a state name or "*" for any state; "to" a state; "when" a
// list of conditions, each on one parameter: a trigger alone, a bool with "is",
// an int with "equals", "not_equals", "greater" or "less", a float with
// "greater" or "less"; "exit_time" as a fraction of the clip; "to_self" lets an
// any-state transition restart the state already playing. A transition needs
// a condition or an exit time. Unknown members are refused, so typos show.
#include <string>
#include <string_view>
#include <variant>

#include "platform/animation/animator_controller.h"
#include "platform/core/json_access.h"

namespace platform {

// The controller, or a message naming the controller (`name`, usually its
// resource path), the layer and the state or transition, and the problem.
std::variant<AnimatorController, std::string> parse_controller(const Json& json,
                                                               std::string_view name);

}  // namespace platform
