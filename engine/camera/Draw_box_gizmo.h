#pragma once
// Scene-editor drawing aid: a box. It draws nothing in the game.
#include "platform/core/component.h"

namespace game {

class Draw_box_gizmo : public platform::Component {
  MURKMOOR_COMPONENT(Draw_box_gizmo, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Draw_box_gizmo>& c);
  platform::Vec3 size{1, 1, 0};
};

}  // namespace game
