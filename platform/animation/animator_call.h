#pragma once
// One recorded call on an animator, so tests can ask "was `grab` triggered once".
#include <string>
#include <string_view>

namespace platform {

struct AnimatorCall {
  std::string object;  // path of the animator's object
  // set_trigger, reset_trigger, set_bool, set_int, set_float, play,
  // set_layer_weight or set_controller.
  std::string call;
  std::string name;   // parameter, state, layer or controller
  std::string value;  // "true", "2", "0.5", ... ("" when the call has none)
  int layer = -1;     // play and set_layer_weight

  // "set_bool walking true", "play end_grab layer 0 at 0.5", "set_layer_weight Side layer 2 1".
  std::string text() const;
};

std::string format_float(float value);

}  // namespace platform
