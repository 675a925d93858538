#pragma once
// Scene-start state restored from recorded events.
#include <string>
#include <vector>

namespace platform {
class Object;
}

namespace game {

struct event_gate {
  std::vector<std::string> all_of;   // each recorded
  std::vector<std::string> none_of;  // none recorded
  bool passes() const;
};

// Shows the object only while the gate passes; returns whether it is shown.
bool show_only_when(platform::Object& object, const event_gate& gate);

}  // namespace game
