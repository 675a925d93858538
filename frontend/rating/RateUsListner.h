#pragma once
// Watches for the end of a game (rating state 3) and asks for the rating prompt
// 3 s later, whether or not input is blocked then.
#include "platform/core/component.h"

namespace game {

class RateUsListner : public platform::Component {
  MURKMOOR_COMPONENT(RateUsListner, platform::Component)

 public:
  void frame_update() override;
};

}  // namespace game
