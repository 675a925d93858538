#pragma once
// A sprite that starts at alpha 0.
#include "platform/core/component.h"

namespace game {

class Effect_start_invisible : public platform::Component {
  MURKMOOR_COMPONENT(Effect_start_invisible, platform::Component)

 public:
  void on_create() override;
};

}  // namespace game
