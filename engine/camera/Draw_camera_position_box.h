#pragma once
// Scene-editor drawing aid: a box the size of the view a framing marker
// frames. It draws nothing in the game.
#include "engine/camera/Draw_box_gizmo.h"

namespace game {

class camera_position;

// A box the size of the view its marker frames.
class Draw_camera_position_box : public Draw_box_gizmo {
  MURKMOOR_COMPONENT(Draw_camera_position_box, Draw_box_gizmo)

 public:
  static void describe(platform::ClassBuilder<Draw_camera_position_box>& c);
  platform::Ref<camera_position> cam_settings;
  void frame_update() override;
};

}  // namespace game
