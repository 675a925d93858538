#pragma once
// Switches its object (and its blocked area) once by the story flags when its
// scene starts, and never again.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace game {

class HoleNodeGrid;

// Keeps its object (and its blocked area) active exactly when `enamble`, which
// becomes true when any listed flag is not recorded.
class Disable_on_events : public platform::Component {
  MURKMOOR_COMPONENT(Disable_on_events, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Disable_on_events>& c);
  std::vector<std::string> events_disable;
  bool enamble = false;
  platform::Ref<HoleNodeGrid> hole;
  void scene_start() override;
};

}  // namespace game
