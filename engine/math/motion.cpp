/*
 * Pure easing and stepping functions without state, so the caller keeps the current value and
 * passes it in again.
 */
#include "engine/math/motion.h"

#include <algorithm>
#include <cmath>

namespace game::motion {

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// `floor` folds negative times too: with length 1, both -0.5 and 1.5 become 1.5 within the period
// and give 0.5. `length` must not be zero.
float ping_pong(float t, float length) {
  float period = length * 2;
  float r = std::clamp(t - std::floor(t / period) * period, 0.0f, period);
  return length - std::fabs(r - length);
}

float smooth_step(float a, float b, float t) {
  float u = clamp01(t);
  float s = 3.0f * u * u - 2.0f * u * u * u;
  return b * s + a * (1.0f - s);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}

float move_towards(float current, float goal, float max_delta) {
  if (std::fabs(goal - current) <= max_delta) return goal;
  return current + max_delta * (goal > current ? 1.0f : -1.0f);
}

platform::Vec3 move_towards(platform::Vec3 current, platform::Vec3 target, float max_step) {
  platform::Vec3 d = target - current;
  float sq = d.x * d.x + d.y * d.y + d.z * d.z;
  // The zero test also keeps the division below from dividing by zero when `max_step` is negative,
  // which moves away from the target.
  if (sq == 0 || (max_step >= 0 && sq <= max_step * max_step)) return target;
  return current + d * (max_step / std::sqrt(sq));
}

}  // namespace game::motion
