#pragma once
// Scene-editor drawing aid: an arrow about a centre. It draws nothing in the
// game.
#include "platform/core/component.h"

namespace game {

class Draw_arrow_with_center : public platform::Component {
  MURKMOOR_COMPONENT(Draw_arrow_with_center, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Draw_arrow_with_center>& c);
  platform::Color color{1, 0.92156863f, 0.015686275f, 1};
  platform::Ref<platform::Object> _center;
  float _angle = 0;
};

}  // namespace game
