#pragma once
// The viewport fix; its routine is called by nothing, so it has no effect.
#include "platform/core/component.h"

namespace game {

class CameraRectFix : public platform::Component {
  MURKMOOR_COMPONENT(CameraRectFix, platform::Component)

 public:
  static void describe(platform::ClassBuilder<CameraRectFix>& c);
  float resWidth = 0;
};

}  // namespace game
