#pragma once
// A background fixed to the view: it becomes a child of the main camera.

#include "platform/core/component.h"

namespace game {

class stationary_background_bh : public platform::Component {
  MURKMOOR_COMPONENT(stationary_background_bh, platform::Component)

 public:
  void scene_start() override;
};

}  // namespace game
