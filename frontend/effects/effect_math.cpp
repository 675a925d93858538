/*
 * Provides stateless easing helpers, with clamping of the blend position built into smooth_step
 * and lerp.
 */
#include "frontend/effects/effect_math.h"

#include <algorithm>
#include <cmath>

namespace game::effect_math {

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float ping_pong(float t) {
  // Using floor keeps negative times in the cycle: t = -0.5 wraps to 1.5 and yields 0.5, as does t
  // = 2.5.
  float r = std::clamp(t - 2.0f * std::floor(t / 2.0f), 0.0f, 2.0f);
  return 1.0f - std::fabs(r - 1.0f);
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

}  // namespace game::effect_math
