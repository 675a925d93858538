#pragma once
// The town's fire: there exactly when it has broken out.
#include "platform/core/component.h"

namespace game {

class city_fire : public platform::Component {
  MURKMOOR_COMPONENT(city_fire, platform::Component)

 public:
  void scene_start() override;
};

}  // namespace game
