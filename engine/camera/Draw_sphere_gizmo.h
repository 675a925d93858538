#pragma once
// Scene-editor drawing aid: a sphere. It draws nothing in the game.
#include "platform/core/component.h"

namespace game {

class Draw_sphere_gizmo : public platform::Component {
  MURKMOOR_COMPONENT(Draw_sphere_gizmo, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Draw_sphere_gizmo>& c);
  platform::Color sphere_color{1, 1, 1, 1};
  bool draw_horizon = false;
  bool draw_target = false;
};

}  // namespace game
