/*
 * Bobs the object's local y by a step whose factor, clock and signed speed persist in the
 * component. scene_start copies the local position and sets the direction before any frame runs.
 * frame_update then advances the copy, bounds it and writes it back.
 */
#include "frontend/effects/Effect_up_down_movement.h"

#include "frontend/effects/cushioned_motion.h"
#include "platform/core/run.h"

namespace game {

using cushioned_motion::advance;
using cushioned_motion::bounded;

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
  // advance leaves cushion_step alone when uncushioned, and its initial 0 would cancel all
  // movement.
  if (!cushioned_movement) cushion_step = uncushioned_step;
}

void Effect_up_down_movement::frame_update() {
  float shown = object().local_position().y;
  pos_actual.y =
      advance(pos_actual.y, {cushion_step, time_passed_step, effect_speed}, cushioned_movement,
              cushion_multipiler, min_cushion_step, time_change_direction, run().delta_time());
  pos_actual.y = bounded(pos_actual.y, shown, y_max, y_min);
  // x and z are written back as they were at scene start, so moves made to them elsewhere are
  // overwritten each frame.
  object().set_local_position(pos_actual);
}

MURKMOOR_REGISTER_COMPONENT(Effect_up_down_movement)

}  // namespace game
