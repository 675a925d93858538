#pragma once
// The firefly: inactive from its creation on once the town burns.

#include "platform/core/component.h"

namespace game {

class disable_firefly_on_event : public platform::Component {
  MURKMOOR_COMPONENT(disable_firefly_on_event, platform::Component)

 public:
  void on_create() override;
};

}  // namespace game
