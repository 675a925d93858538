// The cloud check, the display and the application services.
#include <gtest/gtest.h>

#include "platform/core/run.h"
#include "platform/services/application.h"
#include "platform/services/cloud_check.h"
#include "platform/services/display.h"
#include "support/run_fixture.h"

using platform::CloudCheck;
using platform::Display;
using platform::Resolution;

class CloudCheckTest : public testkit::RunTest {};

// With a delay of 3 the answer is still missing after two frames and arrives in the third. The
// status is passed on as configured, and the case with 2 shows that a status other than zero still
// gets its answer.
TEST_F(CloudCheckTest, CompletesAfterTheConfiguredFramesWithTheConfiguredStatus) {
  struct Case {
    int delay;
    int status;
  };
  for (Case c : {Case{1, 0}, Case{3, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.delay);
    // Each case gets a fresh run, so neither log lines nor settings carry over. References taken
    // from run() before this must not be used after it.
    restart({});
    run().cloud().set_delay_frames(c.delay);
    run().cloud().set_status(c.status);
    std::vector<int> answers;
    run().cloud().check_and_fix_dependencies([&](int s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());  // never during the call
    // With a delay of 1 this runs no frame at all.
    frames(c.delay - 1);
    EXPECT_TRUE(answers.empty());
    frames(1);
    EXPECT_EQ(answers, std::vector<int>{c.status});
    EXPECT_TRUE(log().contains("status " + std::to_string(c.status)));
    // Further frames must not call the continuation again.
    frames(2);
    EXPECT_EQ(answers.size(), 1u);
  }
}

// The second check is started while the first is being answered. If it were answered in the same
// pass both frame numbers would be equal; it has to come exactly one frame later.
TEST_F(CloudCheckTest, ACheckStartedByAContinuationWaitsForALaterFrame) {
  std::vector<long long> answered_at;
  run().cloud().check_and_fix_dependencies([&](int) {
    answered_at.push_back(run().frame_count());
    run().cloud().check_and_fix_dependencies(
        [&](int) { answered_at.push_back(run().frame_count()); });
  });
  frames(3);
  ASSERT_EQ(answered_at.size(), 2u);
  EXPECT_EQ(answered_at[1], answered_at[0] + 1);
  EXPECT_EQ(run().cloud().checks_started(), 2);
}

class DisplayTest : public testkit::RunTest {
 protected:
  // The configuration is needed by the base constructor, before any body could fill it in, so a
  // lambda called on the spot builds it.
  DisplayTest()
      : RunTest([] {
          platform::RunConfig config;
          config.screen_width = 2340;
          config.screen_height = 1080;
          return config;
        }()) {}
  Display& display() { return run().display(); }
};

// Until a test sets other modes, the list holds just the current one, with a refresh rate of 60.
TEST_F(DisplayTest, StartsFromTheRunsScreen) {
  EXPECT_EQ(display().device_width(), 2340);
  EXPECT_EQ(display().device_height(), 1080);
  EXPECT_EQ(display().current_resolution(), (Resolution{2340, 1080, 60}));
  EXPECT_EQ(display().resolutions(), std::vector<Resolution>{display().current_resolution()});
  EXPECT_TRUE(display().fullscreen());
}

// 1280 x 720 is offered at 50 and 75, and 75 is taken. The device size stays at 2340 because it
// describes the screen itself, not the chosen mode.
TEST_F(DisplayTest, SetResolutionTakesTheOfferedRefreshAndKeepsTheDeviceSize) {
  display().set_resolutions({{1280, 720, 50}, {1280, 720, 75}, {1920, 1080, 60}});
  EXPECT_TRUE(display().set_resolution(1280, 720, false));
  EXPECT_EQ(display().current_resolution(), (Resolution{1280, 720, 75}));
  EXPECT_FALSE(display().fullscreen());
  EXPECT_EQ(display().device_width(), 2340);
  // A size the display does not list keeps the current refresh.
  EXPECT_TRUE(display().set_resolution(800, 600, true));
  EXPECT_EQ(display().current_resolution(), (Resolution{800, 600, 75}));
  // A width of zero is refused: it changes nothing and leaves no request behind, which is why just
  // two are recorded below.
  EXPECT_FALSE(display().set_resolution(0, 600, true));
  EXPECT_EQ(display().current_resolution().width, 800);
  ASSERT_EQ(display().resolution_requests().size(), 2u);
  EXPECT_FALSE(display().resolution_requests()[0].fullscreen);
}

// The two settings treat bad values differently. A vsync count is pulled into range, so -1 becomes
// 0 and 9 becomes the maximum, while an unknown negative sleep timeout is refused and the previous
// value stays.
TEST_F(DisplayTest, VsyncAndSleepTimeoutAreBounded) {
  struct Case {
    int asked;
    int kept;
  };
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{-1, 0}, Case{9, Display::kMaxVsyncCount}}) {
    display().set_vsync_count(c.asked);
    EXPECT_EQ(display().vsync_count(), c.kept) << c.asked;
  }
  EXPECT_EQ(display().sleep_timeout(), Display::kSleepSystemSetting);
  EXPECT_TRUE(display().set_sleep_timeout(Display::kSleepNever));
  EXPECT_EQ(display().sleep_timeout(), -1);
  EXPECT_FALSE(display().set_sleep_timeout(-7));
  EXPECT_EQ(display().sleep_timeout(), -1);
  EXPECT_TRUE(display().set_sleep_timeout(30));
  EXPECT_EQ(display().sleep_timeout(), 30);
}

class ApplicationTest : public testkit::RunTest {};

// Opening a URL only adds it to a list and to the log, and a quit request only sets a flag, so a
// test can check both without leaving the process.
TEST_F(ApplicationTest, RecordsUrlsAndQuitWithoutActing) {
  auto& app = run().application();
  EXPECT_EQ(app.platform_name(), "Android");
  EXPECT_TRUE(app.is_mobile());
  EXPECT_FALSE(app.quit_requested());
  app.open_url("market://details?id=com.example.game");
  app.request_quit();
  EXPECT_EQ(app.opened_urls(), std::vector<std::string>{"market://details?id=com.example.game"});
  EXPECT_TRUE(app.quit_requested());
  EXPECT_TRUE(log().contains("market://details?id=com.example.game"));
  frames(1);  // the run itself goes on; stopping is the loop's decision
  EXPECT_EQ(run().frame_count(), 1);
}
