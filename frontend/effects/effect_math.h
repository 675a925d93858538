#pragma once
// The easing arithmetic the effects share, in float.
namespace game::effect_math {

float clamp01(float v);
// Period 2: rises from 0 at t = 0 to 1 at t = 1, back to 0 at t = 2.
float ping_pong(float t);
float smooth_step(float a, float b, float t);
float lerp(float a, float b, float t);
float move_towards(float current, float goal, float max_delta);

}  // namespace game::effect_math
