#pragma once
// A fresh run per test, with a frame driver.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/run.h"

namespace testkit {

class RunTest : public ::testing::Test {
 protected:
  RunTest();
  explicit RunTest(platform::RunConfig config);

  // The run ends here, while the fixture's own members still live.
  void TearDown() override { run_.reset(); }

  platform::Run& run() { return *run_; }
  platform::Log& log() { return run_->log(); }

  void frames(int n) { run_->run_frames(n); }
  // Runs whole frames until at least `seconds` more of game time have passed.
  void seconds(float seconds);
  // Runs frames until the condition holds; fails the test after `max_frames`.
  bool until(const std::function<bool()>& condition, int max_frames = 10000);

  // Starts a new run (the old one's class-wide state and objects are gone).
  void restart(platform::RunConfig config);

 private:
  std::unique_ptr<platform::Run> run_;
};

}  // namespace testkit
