#pragma once
// A persistent clock that publishes "_clamp_time" to every shader once per frame:
// the time since launch plus one frame, less 100 whenever that exceeds 50.
#include "platform/core/component.h"

namespace game {

struct clamped_time_state {
  float clamp_time = 0;
};

class clamped_time : public platform::Component {
  MURKMOOR_COMPONENT(clamped_time, platform::Component)

 public:
  static constexpr float max_precision_value = 50.0f;

  static float Time_c();
  // The value published for a time since launch and a frame time.
  static float clock_value(float time_since_launch, float frame_time);

  void on_create() override;
  void frame_update() override;
};

}  // namespace game
