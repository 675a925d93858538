/*
 * Makes an object drift around the place where it was created. Creation fixes the origin and may
 * randomise speeds and starting time; each frame then advances one clock, turns it into a separate
 * phase per axis and maps these to offsets within the amplitudes.
 */
#include "frontend/effects/Effect_fly_movement.h"

#include "engine/math/motion.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void Effect_fly_movement::describe(platform::ClassBuilder<Effect_fly_movement>& c) {
  c.field("random_speed", &Effect_fly_movement::random_speed)
      .field("random_effect_time", &Effect_fly_movement::random_effect_time)
      .field("speed_multiplier", &Effect_fly_movement::speed_multiplier)
      .field("speed_x", &Effect_fly_movement::speed_x)
      .field("speed_y", &Effect_fly_movement::speed_y)
      .field("amp_x", &Effect_fly_movement::amp_x)
      .field("amp_y", &Effect_fly_movement::amp_y)
      .field("eff_time", &Effect_fly_movement::eff_time);
}

void Effect_fly_movement::on_create() {
  // The platform draws no trails, so there is no trail sorting to copy.
  sp_rend = get_component<platform::SpriteRenderer>();
  origin_position = object().position();
  platform::Random& random = run().random();
  if (random_speed) {
    // y is drawn before x, so a seeded run keeps its drift.
    speed_y = 5 * amp_y + random.range(0.0f, 2 * amp_y);
    speed_x = 5 * amp_x + random.range(0.0f, 2 * amp_x);
  }
  // The configured time serves as the upper bound here and is then replaced by the drawn start, so
  // copies need not move in step.
  if (random_effect_time) eff_time = random.range(0.0f, eff_time);
}

void Effect_fly_movement::frame_update() {
  using namespace motion;
  eff_time += run().delta_time() * speed_multiplier;
  effect_point_in_time_x = ping_pong(eff_time * speed_x);
  effect_point_in_time_y = ping_pong(eff_time * speed_y);
  offset_x = smooth_step(-amp_x, amp_x, effect_point_in_time_x);
  offset_y = smooth_step(-amp_y, amp_y, effect_point_in_time_y);
  // Built from the stored origin, not the current position, so offsets do not add up; a move made
  // elsewhere is overwritten on the next frame.
  object().set_position(origin_position + platform::Vec3{offset_x, offset_y, 0});
}

MURKMOOR_REGISTER_COMPONENT(Effect_fly_movement)

}  // namespace game
