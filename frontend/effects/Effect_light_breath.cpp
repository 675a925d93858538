/*
 * Swings a value between a fraction of the object's starting x scale and the full scale, and
 * applies it to size, alpha or both. on_create fixes the two ends and the starting phase, and
 * frame_update carries the phase on from there. scale_actual keeps the z of the original scale.
 */
#include "frontend/effects/Effect_light_breath.h"

#include "engine/math/calculation.h"
#include "engine/math/motion.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void Effect_light_breath::describe(platform::ClassBuilder<Effect_light_breath>& c) {
  c.field("random_start", &Effect_light_breath::random_start)
      .field("animate_size", &Effect_light_breath::animate_size)
      .field("animate_alpha", &Effect_light_breath::animate_alpha)
      .field("relative_min_scale", &Effect_light_breath::relative_min_scale)
      .field("effect_point_in_time", &Effect_light_breath::effect_point_in_time)
      .field("speed_effect", &Effect_light_breath::speed_effect);
}

void Effect_light_breath::on_create() {
  scale_actual = object().local_scale();
  scale_max = scale_actual.x;
  // A start scale of 2 with relative_min_scale 0.5 breathes between 1 and 2.
  scale_min = scale_actual.x * relative_min_scale;
  if (random_start) effect_point_in_time = run().random().range(0.0f, 1.0f);
  // The pose at creation is linear; the frames after it are eased.
  float v = motion::lerp(scale_min, scale_max, effect_point_in_time);
  scale_actual.x = v;
  scale_actual.y = v;
  // The running clock begins at the starting phase, so the first frames continue from the pose set
  // here rather than from zero.
  time_passed_step = effect_point_in_time;
  if (animate_size) object().set_local_scale(scale_actual);
  // The renderer is looked up only here, so animate_alpha has to be set before creation for this
  // lookup to happen.
  if (animate_alpha) sp_render = get_component<platform::SpriteRenderer>();
}

void Effect_light_breath::frame_update() {
  time_passed_step += run().delta_time() * speed_effect;
  effect_point_in_time = motion::ping_pong(time_passed_step);
  float v = motion::smooth_step(scale_min, scale_max, effect_point_in_time);
  scale_actual.x = v;
  scale_actual.y = v;
  if (animate_size) object().set_local_scale(scale_actual);
  // The alpha follows the absolute scale value, clamped.
  if (animate_alpha) calculation::change_alpha(v, sp_render.get());
}

MURKMOOR_REGISTER_COMPONENT(Effect_light_breath)

}  // namespace game
