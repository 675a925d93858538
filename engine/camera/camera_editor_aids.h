/*
 * Holds the settings of a box, a sphere and an arrow as plain component fields. The camera box
 * derives from the plain box and rewrites the inherited size each frame, so whatever reads size
 * sees the current view.
 */
#pragma once
// Scene-editor drawing aids; they draw nothing in the game.
#include "platform/core/component.h"

namespace game {

class camera_position;

class Draw_box_gizmo : public platform::Component {
  MURKMOOR_COMPONENT(Draw_box_gizmo, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Draw_box_gizmo>& c);
  // The zero depth makes the box flat; the camera box keeps z at 0 too.
  platform::Vec3 size{1, 1, 0};
};

// A box the size of the view its marker frames.
class Draw_camera_position_box : public Draw_box_gizmo {
  MURKMOOR_COMPONENT(Draw_camera_position_box, Draw_box_gizmo)

 public:
  static void describe(platform::ClassBuilder<Draw_camera_position_box>& c);
  // Its new_zoom sets the height of the box, so a size entered by hand is overwritten while this
  // is set.
  platform::Ref<camera_position> cam_settings;
  void frame_update() override;
};

class Draw_sphere_gizmo : public platform::Component {
  MURKMOOR_COMPONENT(Draw_sphere_gizmo, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Draw_sphere_gizmo>& c);
  platform::Color sphere_color{1, 1, 1, 1};
  bool draw_horizon = false;
  bool draw_target = false;
};

class Draw_arrow_with_center : public platform::Component {
  MURKMOOR_COMPONENT(Draw_arrow_with_center, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Draw_arrow_with_center>& c);
  platform::Color color{1, 0.92156863f, 0.015686275f, 1};
  platform::Ref<platform::Object> _center;
  float _angle = 0;
};

}  // namespace game
