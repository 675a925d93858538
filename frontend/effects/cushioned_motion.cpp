/*
 * Advances a value with a fading step and limits it, keeping its state in the caller's variables.
 */
#include "frontend/effects/cushioned_motion.h"

#include <algorithm>

namespace game::cushioned_motion {

float advance(float value, Cushion c, bool cushioned, float multiplier, float floor,
              float flip_time, float dt) {
  // With multiplier 1 and floor 0.2 the factor is 0.8 after 2 seconds and settles at 0.2 from 8
  // seconds on.
  if (cushioned) c.step = std::max(multiplier - c.time_passed / 10.0f, floor);
  value += c.speed * dt * c.step;
  c.time_passed += dt;
  if (c.time_passed > flip_time) {
    c.time_passed = 0;
    c.speed = -c.speed;
  }
  return value;
}

float bounded(float value, float shown, float max, float min) {
  if (shown > max) return max;
  if (shown < min) return min;
  return value;
}

}  // namespace game::cushioned_motion
