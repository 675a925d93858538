#pragma once
// A camera zone: while the player stands inside it the camera frames its marker;
// leaving gives the camera back the player's own marker.
#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace game {

class camera_position;

class Trigger_new_camera : public platform::Component {
  MURKMOOR_COMPONENT(Trigger_new_camera, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Trigger_new_camera>& c);

  platform::Ref<camera_position> new_cam;
  platform::Ref<platform::Collider> col;
  bool only_imput_blocked = false;  // enter only while input is blocked
  bool on_cam = false;              // its marker is in use

  void frame_update() override;
};

}  // namespace game
