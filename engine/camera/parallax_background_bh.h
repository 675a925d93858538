#pragma once
// A background that moves with the camera by a parallax factor.

#include "platform/core/component.h"

namespace game {

class parallax_background_bh : public platform::Component {
  MURKMOOR_COMPONENT(parallax_background_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<parallax_background_bh>& c);

  float parallax_strenght = 0;
  platform::Vec2 _new_position;

  void scene_start() override { follow(); }
  void frame_update() override { follow(); }

 private:
  void follow();
};

}  // namespace game
