#pragma once
// A framing marker: the camera eases toward its object and takes its zoom and,
// when they are not 0, its speeds.
#include <array>

#include "platform/core/component.h"

namespace game {

class camera_movement;

class camera_position : public platform::Component {
  MURKMOOR_COMPONENT(camera_position, platform::Component)

 public:
  static void describe(platform::ClassBuilder<camera_position>& c);

  float new_zoom = 5.4f;
  float aproach_speed = 0;  // 0: keep the camera's speed
  float zoom_speed = 0;     // 0: keep the camera's zoom speed

  void set_camera(camera_movement* _camera);
  float get_zoom() const { return new_zoom; }
  std::array<float, 2> get_speed() const { return {aproach_speed, zoom_speed}; }
};

}  // namespace game
