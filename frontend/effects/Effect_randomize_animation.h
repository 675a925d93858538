#pragma once
// A component kept only because scenes carry it.
#include "platform/core/component.h"

namespace game {

class Effect_randomize_animation : public platform::Component {
  MURKMOOR_COMPONENT(Effect_randomize_animation, platform::Component)
};

}  // namespace game
