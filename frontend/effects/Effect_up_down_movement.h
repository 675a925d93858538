#pragma once
// A cushioned up-and-down bob of the local y position between two bounds. It
// tests the bound against the position shown since the previous frame, so it
// overshoots by one step and then alternates between the bound and the bound
// plus a step while pushing outward.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class Effect_up_down_movement : public platform::Component {
  MURKMOOR_COMPONENT(Effect_up_down_movement, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_up_down_movement>& c);

  // Without cushioning the step factor stays at this, so the bob still moves.
  static constexpr float uncushioned_step = 1;

  float y_max = 0, y_min = 0;
  float time_change_direction = 0;
  float effect_speed = 0;
  float cushion_multipiler = 1;
  bool cushioned_movement = true;
  bool start_moving_up = true;
  float cushion_step = 0;
  float min_cushion_step = 0.2f;
  float time_passed_step = 0;
  platform::Vec3 pos_actual;

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
