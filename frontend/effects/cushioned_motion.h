#pragma once
// The cushioned back-and-forth motion the scale pulse and the up-and-down bob
// share: a step that shrinks over time down to a floor, a direction that flips
// after a while, and the bound test on the value shown since the previous frame.
namespace game::cushioned_motion {

struct Cushion {
  float& step;
  float& time_passed;
  float& speed;
};

// One step of the shared motion: the value moves by the cushioned step, and the
// direction flips once the flip time has passed. Returns the new value.
float advance(float value, Cushion c, bool cushioned, float multiplier, float floor,
              float flip_time, float dt);

// The bound test on the value shown now, not on the new one.
float bounded(float value, float shown, float max, float min);

}  // namespace game::cushioned_motion
