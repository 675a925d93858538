#pragma once
// Records one named achievement when its scene starts (a scene that grants an
// achievement on entry).
#include <string>

#include "platform/core/component.h"

namespace game {

class achievement_on_start : public platform::Component {
  MURKMOOR_COMPONENT(achievement_on_start, platform::Component)

 public:
  static void describe(platform::ClassBuilder<achievement_on_start>& c);

  std::string achievement_name = "none";  // "none" or empty: nothing

  void scene_start() override;
};

}  // namespace game
