#pragma once
// The title screen's zoom: eases the camera's size toward a target with a time
// constant of `cam_speed` seconds.
#include "platform/camera/camera.h"
#include "platform/core/component.h"

namespace game {

class Effect_zoom_camera : public platform::Component {
  MURKMOOR_COMPONENT(Effect_zoom_camera, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_zoom_camera>& c);

  float target_zoom = 0;  // 0 means 5.4
  float cam_speed = 0;    // 0 means 0.5
  float close_limit = 0.01f;
  platform::Ref<platform::Camera> main;

  void set_zoom(float _n) { target_zoom = _n; }
  void set_speed(float _n) { cam_speed = _n; }

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
