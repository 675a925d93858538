#pragma once
// Activates an object once by a story flag when its scene starts, and never
// again.
#include <string>

#include "platform/core/component.h"

namespace game {

// Activates `go` when `event_name` is recorded.
class Enable_on_event : public platform::Component {
  MURKMOOR_COMPONENT(Enable_on_event, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Enable_on_event>& c);
  platform::Ref<platform::Object> go;
  std::string event_name = "none";
  void scene_start() override;
};

}  // namespace game
