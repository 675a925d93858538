#pragma once
// A cushioned scale pulse between two bounds. It tests the bound against the
// scale shown since the previous frame, so it overshoots by one step and then
// alternates between the bound and the bound plus a step while pushing outward.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class Effect_grow_and_shrink : public platform::Component {
  MURKMOOR_COMPONENT(Effect_grow_and_shrink, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_grow_and_shrink>& c);

  float scale_max = 0, scale_min = 0;
  float time_change_direction = 0;
  float effect_speed = 0;
  float random_start_multipiler = 0.5f;
  float cushion_multipiler = 1;
  bool cushioned_movement = true;
  bool random_start = true;
  bool start_moving_up = true;
  float cushion_step = 1;
  float min_cushion_step = 0.2f;
  float time_passed_step = 0;
  platform::Vec3 scale_actual;

  // The set-up and its random draws; subclasses may replace it.
  virtual void start_effect();
  void scene_start() override { start_effect(); }
  void frame_update() override;
};

}  // namespace game
