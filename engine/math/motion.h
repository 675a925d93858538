#pragma once
// The easing and motion arithmetic the game shares (camera, walking, verb menu,
// effects), in float: one definition of each, so every caller rounds alike.
#include "platform/core/math.h"

namespace game::motion {

float clamp01(float v);
// Period 2 * length: rises from 0 at t = 0 to length at t = length, back to 0 at
// t = 2 * length.
float ping_pong(float t, float length = 1);
// From `a` at t <= 0 to `b` at t >= 1, easing in and out (3u² - 2u³).
float smooth_step(float a, float b, float t);
float lerp(float a, float b, float t);
// Toward `goal` by at most `max_delta`; lands on it when closer.
float move_towards(float current, float goal, float max_delta);
platform::Vec3 move_towards(platform::Vec3 current, platform::Vec3 target, float max_step);

}  // namespace game::motion
