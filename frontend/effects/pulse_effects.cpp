/*
 * Animates scale and local y position with one shared pair of helpers. Each component reads the
 * value now shown, calls advance on its working copy, passes the result through bounded and writes
 * it to the object. The set-up methods must run first, because they load the working copy and sign
 * the speed. The clock, step factor and speed live in the component and are changed by advance
 * through Cushion.
 */
#include "frontend/effects/pulse_effects.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

namespace {

// Holds references, so passing it by value still lets advance update the component's own fields.
// It is built for a single call.
struct Cushion {
  float& step;
  float& time_passed;
  float& speed;
};

// One step of the shared motion: the value moves by the cushioned step, and the
// direction flips once the flip time has passed. Returns the new value.
float advance(float value, Cushion c, bool cushioned, float multiplier, float floor,
              float flip_time, float dt) {
  // The factor falls by 0.1 per second since the last flip: a multiplier of 1 gives 0.7 after 3
  // seconds, and never less than the floor.
  if (cushioned) c.step = std::max(multiplier - c.time_passed / 10.0f, floor);
  value += c.speed * dt * c.step;
  c.time_passed += dt;
  // Only time turns the motion round, not reaching a bound. With flip_time 1 and frames of 0.4,
  // the clock reads 1.2 on the third step and the direction flips.
  if (c.time_passed > flip_time) {
    c.time_passed = 0;
    c.speed = -c.speed;
  }
  return value;
}

// The bound test on the value shown now, not on the new one.
float bounded(float value, float shown, float max, float min) {
  // With max 3 and an outward step of 0.1, a shown 3.05 gives 3, the next frame gives 3.1, and the
  // one after gives 3 again. The advanced value is dropped here, but the clock and direction have
  // still moved on.
  if (shown > max) return max;
  if (shown < min) return min;
  return value;
}

}  // namespace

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
  // This negates the stored speed, so it must run once per start.
  if (!start_moving_up) effect_speed = -effect_speed;
  scale_actual = object().local_scale();
  if (!random_start) return;
  platform::Random& random = run().random();
  float x = scale_actual.x;
  float m = random_start_multipiler;
  // Both ranges meet at x: a scale of 4 with m = 0.25 gives a maximum in 4 to 5 and a minimum in 3
  // to 4.
  scale_max = random.range(x, x + x * m);
  scale_min = random.range(x - x * m, x);
  // Starting at a random point between the bounds keeps several pulsing objects from moving in
  // step.
  scale_actual.y = random.range(scale_min, scale_max);
  if (effect_speed == 0) {
    effect_speed = random.range(0.5f, 1.0f);
    time_change_direction = random.range(0.5f, 1.0f);
  }
}

void Effect_grow_and_shrink::frame_update() {
  // Taken before the new scale is written, since bounded needs the value from the previous frame.
  float shown = object().local_scale().y;
  scale_actual.y =
      advance(scale_actual.y, {cushion_step, time_passed_step, effect_speed}, cushioned_movement,
              cushion_multipiler, min_cushion_step, time_change_direction, run().delta_time());
  scale_actual.y = bounded(scale_actual.y, shown, scale_max, scale_min);
  scale_actual.x = scale_actual.y;
  object().set_local_scale(scale_actual);
}

void Effect_up_down_movement::describe(platform::ClassBuilder<Effect_up_down_movement>& c) {
  c.field("y_max", &Effect_up_down_movement::y_max)
      .field("y_min", &Effect_up_down_movement::y_min)
      .field("time_change_direction", &Effect_up_down_movement::time_change_direction)
      .field("effect_speed", &Effect_up_down_movement::effect_speed)
      .field("cushion_multipiler", &Effect_up_down_movement::cushion_multipiler)
      .field("cushioned_movement", &Effect_up_down_movement::cushioned_movement)
      .field("start_moving_up", &Effect_up_down_movement::start_moving_up);
}

void Effect_up_down_movement::scene_start() {
  if (!start_moving_up) effect_speed = -effect_speed;
  pos_actual = object().local_position();
  // An uncushioned advance never assigns the factor, so it has to be nonzero before the first
  // frame.
  if (!cushioned_movement) cushion_step = uncushioned_step;
}

void Effect_up_down_movement::frame_update() {
  float shown = object().local_position().y;
  pos_actual.y =
      advance(pos_actual.y, {cushion_step, time_passed_step, effect_speed}, cushioned_movement,
              cushion_multipiler, min_cushion_step, time_change_direction, run().delta_time());
  pos_actual.y = bounded(pos_actual.y, shown, y_max, y_min);
  // Only y changes in the working copy, so x and z return to their scene-start values each frame.
  object().set_local_position(pos_actual);
}

MURKMOOR_REGISTER_COMPONENT(Effect_grow_and_shrink)
MURKMOOR_REGISTER_COMPONENT(Effect_up_down_movement)

}  // namespace game
