#pragma once
// A hovering drift: the object is pinned to world positions around where it was
// created, each axis easing back and forth on its own rate.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Effect_fly_movement : public platform::Component {
  MURKMOOR_COMPONENT(Effect_fly_movement, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_fly_movement>& c);

  bool random_speed = false;
  bool random_effect_time = false;
  float speed_multiplier = 1;
  float speed_x = 2, speed_y = 2;
  float amp_x = 1, amp_y = 1;
  float eff_time = 0;

  float offset_x = 0, offset_y = 0;
  float effect_point_in_time_x = 0, effect_point_in_time_y = 0;
  platform::Vec3 origin_position;
  platform::Ref<platform::SpriteRenderer> sp_rend;

  void on_create() override;
  void frame_update() override;
};

}  // namespace game
