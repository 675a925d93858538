#pragma once
// A component kept only because scenes carry it.

#include "platform/core/component.h"

namespace game {

class Object_mimic_depth_with_offset : public platform::Component {
  MURKMOOR_COMPONENT(Object_mimic_depth_with_offset, platform::Component)
};

}  // namespace game
