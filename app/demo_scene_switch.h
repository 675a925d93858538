#pragma once
// Demo content's way to change scenes from a bound operation list.
#include <string>

#include "platform/core/component.h"

namespace app {

class DemoSceneSwitch : public platform::Component {
  MURKMOOR_COMPONENT(DemoSceneSwitch, platform::Component)
 public:
  static void describe(platform::ClassBuilder<DemoSceneSwitch>& c);
  void load_scene(const std::string& name);
};

}  // namespace app
