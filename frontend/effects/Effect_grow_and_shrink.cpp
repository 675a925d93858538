/*
 * Moves the object's scale back and forth by a cushioned step, with y as the working value and x
 * copied from it. start_effect has to run before the first frame, because it gives effect_speed
 * its sign and loads scale_actual. Each frame then advances scale_actual, applies the bounds and
 * writes it back. The step factor, elapsed time and speed carry over between frames, since advance
 * changes them through references.
 */
#include "frontend/effects/Effect_grow_and_shrink.h"

#include <algorithm>
#include "frontend/effects/cushioned_motion.h"

#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

using cushioned_motion::advance;
using cushioned_motion::bounded;

void Effect_grow_and_shrink::describe(platform::ClassBuilder<Effect_grow_and_shrink>& c) {
  c.field("scale_max", &Effect_grow_and_shrink::scale_max)
      .field("scale_min", &Effect_grow_and_shrink::scale_min)
      .field("time_change_direction", &Effect_grow_and_shrink::time_change_direction)
      .field("effect_speed", &Effect_grow_and_shrink::effect_speed)
      .field("random_start_multipiler", &Effect_grow_and_shrink::random_start_multipiler)
      .field("cushion_multipiler", &Effect_grow_and_shrink::cushion_multipiler)
      .field("cushioned_movement", &Effect_grow_and_shrink::cushioned_movement)
      .field("random_start", &Effect_grow_and_shrink::random_start)
      .field("start_moving_up", &Effect_grow_and_shrink::start_moving_up)
      .field("cushion_step", &Effect_grow_and_shrink::cushion_step)
      .field("min_cushion_step", &Effect_grow_and_shrink::min_cushion_step);
}

void Effect_grow_and_shrink::start_effect() {
  // The sign of effect_speed is the direction, so running this set-up twice with start_moving_up
  // false would undo the reversal.
  if (!start_moving_up) effect_speed = -effect_speed;
  scale_actual = object().local_scale();
  if (!random_start) return;
  platform::Random& random = run().random();
  float x = scale_actual.x;
  float m = random_start_multipiler;
  // For x = 2 and m = 0.5 the maximum falls in 2 to 3 and the minimum in 1 to 2, which keeps the
  // original scale inside the bounds.
  scale_max = random.range(x, x + x * m);
  scale_min = random.range(x - x * m, x);
  scale_actual.y = random.range(scale_min, scale_max);
  // A speed of zero asks for a drawn one, and the flip time is then redrawn with it.
  if (effect_speed == 0) {
    effect_speed = random.range(0.5f, 1.0f);
    time_change_direction = random.range(0.5f, 1.0f);
  }
}

void Effect_grow_and_shrink::frame_update() {
  float shown = object().local_scale().y;
  scale_actual.y =
      advance(scale_actual.y, {cushion_step, time_passed_step, effect_speed}, cushioned_movement,
              cushion_multipiler, min_cushion_step, time_change_direction, run().delta_time());
  scale_actual.y = bounded(scale_actual.y, shown, scale_max, scale_min);
  scale_actual.x = scale_actual.y;
  object().set_local_scale(scale_actual);
}

MURKMOOR_REGISTER_COMPONENT(Effect_grow_and_shrink)

}  // namespace game
