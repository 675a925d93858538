/*
 * Owns the run of one test and advances it frame by frame, by game time or until a condition
 * holds.
 */
#include "support/run_fixture.h"

namespace testkit {

RunTest::RunTest() : RunTest(platform::RunConfig{}) {}

RunTest::RunTest(platform::RunConfig config)
    : run_(std::make_unique<platform::Run>(std::move(config))) {}

void RunTest::seconds(float s) {
  // The small tolerance in the loop keeps a rounding error from costing one more frame.
  double end = run_->time_exact() + s;
  while (run_->time_exact() + 1e-9 < end) run_->step();
}

bool RunTest::until(const std::function<bool()>& condition, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (condition()) return true;
    run_->step();
  }
  // The last frame may have met the condition, so it is tested once more.
  if (condition()) return true;
  ADD_FAILURE() << "condition not met within " << max_frames << " frames";
  return false;
}

void RunTest::restart(platform::RunConfig config) {
  // The old run is destroyed before the new one is built, so the two never exist together.
  run_.reset();
  run_ = std::make_unique<platform::Run>(std::move(config));
}

}  // namespace testkit
