/*
 * Computes a wrapped clock value each frame, stores it in the run's state and hands the same
 * number to the renderer, so game code and shaders read one time.
 */
#include "engine/display/clamped_time.h"

#include "platform/render/render_system.h"
#include "platform/run.h"

namespace game {

namespace {
clamped_time_state& state() {
  return platform::Run::current().state<clamped_time_state>();
}
}  // namespace

float clamped_time::Time_c() {
  // Between updates this is the last frame's value, and 0 before the first.
  return state().clamp_time;
}

float clamped_time::clock_value(float time_since_launch, float frame_time) {
  float t = time_since_launch + frame_time;
  // The comparison is strict: 50 stays 50, while 60 becomes -40.
  if (t > max_precision_value) t -= 100.0f;
  return t;
}

void clamped_time::on_create() {
  object().set_persistent(true);
}

void clamped_time::frame_update() {
  state().clamp_time = clock_value(run().time(), run().delta_time());
  run().render().set_global_float("_clamp_time", state().clamp_time);
}

MURKMOOR_REGISTER_COMPONENT(clamped_time)

}  // namespace game
