#pragma once
// Anchors an interface object to edges of the view, and optionally scales it
// with the camera (smaller on 4:3 screens, where a cover object shows).
#include "platform/core/component.h"

namespace game {

class check_position_to_size : public platform::Component {
  MURKMOOR_COMPONENT(check_position_to_size, platform::Component)

 public:
  static void describe(platform::ClassBuilder<check_position_to_size>& c);

  bool top = false, bottom = false, right = false, left = false;
  bool update_position = false;
  bool scale_with_camera = false;
  bool keep_same_y = false, keep_same_x = false;
  float camera_scale_start = 0;
  float _calc_scale = 0;
  platform::Vec3 _newpos;
  platform::Vec3 _newscale;
  platform::Vec3 scale_start;
  float scale_start_modifier_4_3_resolution = 0.87f;
  platform::Ref<platform::Object> back_hidder;
  float offsetX = 0, offsetY = 0;

  void corrige_position();

  void on_create() override;
  void frame_update() override;
};

}  // namespace game
