// The play area's extents, the usable screen width, the resolution cursor,
// vertical sync and the shader clock.
#include <gtest/gtest.h>

#include "engine/display/Screen.h"
#include "engine/display/clamped_time.h"
#include "engine/display/resolution_manager.h"
#include "platform/camera/camera.h"
#include "platform/render/render_system.h"
#include "platform/services/display.h"
#include "platform/services/preferences.h"
#include "support/run_fixture.h"

namespace {

using game::resolution_manager;
using game::Screen;

class DisplayTest : public testkit::RunTest {};

// At a height of 1080, "tabern" gets a 16:9 area, 1080 * 16 / 9 = 1920, while "main_menu" uses the
// full 2340. "map_town" is cut at 20:9, so 2560 becomes 2400, but the splash scene keeps all 2560.
// Scene names match by case: "Main_Menu" is treated like "tabern".
TEST_F(DisplayTest, TheUsableWidthFollowsTheScene) {
  struct Case {
    int w, h;
    const char* scene;
    int width;
  };
  const Case cases[] = {
      {2340, 1080, "tabern", 1920},           {2340, 1080, "main_menu", 2340},
      {2400, 1080, "main_menu", 2400},        {2560, 1080, "map_town", 2400},
      {2560, 1080, "splash_copyright", 2560}, {1440, 1080, "Intro_movie", 1440},
      {2340, 1080, "Main_Menu", 1920},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Screen::width_for(c.scene, c.w, c.h), c.width) << c.w << "x" << c.h << " " << c.scene;
}

// The half width is the half height 5 times the aspect the scene may use. "tabern" gives 5 * 16 /
// 9 = 8.889 on a wider screen, and "map_town" stops at 5 * 20 / 9 = 11.111 where the full 2560
// would give 11.852.
TEST_F(DisplayTest, TheCameraHalfWidthFollowsTheScene) {
  struct Case {
    const char* scene;
    float aspect;
    float half_width;
  };
  const Case cases[] = {
      {"tabern", 2340.0f / 1080, 8.888889f},
      {"main_menu", 2340.0f / 1080, 10.833333f},
      {"splash_copyright", 2340.0f / 1080, 10.833333f},
      {"map_town", 2560.0f / 1080, 11.111112f},
      {"splash_copyright", 2560.0f / 1080, 11.851851f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(resolution_manager::camera_width_for(c.scene, 5, c.aspect), c.half_width, 1e-4f)
        << c.scene;

  platform::RunConfig wide;
  wide.screen_width = 2340;
  wide.screen_height = 1080;
  // The screen size belongs to the run's configuration, so the run is restarted before the camera
  // is made in it.
  restart(wide);
  platform::Object* cam = run().create_object("camera");
  cam->set_tag("MainCamera");
  cam->add_component<platform::Camera>();
  EXPECT_NEAR(resolution_manager::camera_width(), 8.888889f, 1e-4f)
      << "the active scene is a story scene";
  // The default width ignores the scene: 5 * 2340 / 1080 = 10.833, against 8.889 for the same
  // screen above.
  EXPECT_NEAR(resolution_manager::Default_camera_width(), 5 * 2340.0f / 1080, 1e-4f);
  EXPECT_EQ(resolution_manager::camera_height(), 5);
}

// 1920x1080 stands at index 1 and index 3, and the later entry wins, which also brings its refresh
// rate of 144. From index 3 the next step wraps to 0, and the step back wraps to 3 again.
TEST_F(DisplayTest, TheCursorStartsOnTheLastMatchAndWraps) {
  run().display().set_resolutions(
      {{1280, 720, 60}, {1920, 1080, 60}, {1600, 900, 60}, {1920, 1080, 144}});
  resolution_manager::create_resolutions_table();
  auto& s = resolution_manager::state();
  EXPECT_EQ(s.indx_resolution, 3);
  EXPECT_EQ(s.current_resolution, (platform::Resolution{1920, 1080, 144}));
  EXPECT_EQ(resolution_manager::next_resolution().width, 1280);
  EXPECT_EQ(resolution_manager::prev_resolution().refresh, 144);

  s.fullscreen = false;
  // One call flips the flag, requests the resolution under the cursor in the new mode and marks
  // the inventory for redrawing.
  resolution_manager::switch_fullscreen_on_off();
  EXPECT_TRUE(log().contains("fullscreen: True"));
  ASSERT_FALSE(run().display().resolution_requests().empty());
  auto request = run().display().resolution_requests().back();
  EXPECT_EQ(request.width, 1920);
  EXPECT_TRUE(request.fullscreen);
  EXPECT_TRUE(s.redraw_inventory);
}

// When the list lacks the display's own resolution, the cursor stays at 0 but the current
// resolution comes from the display, not from entry 0. With an empty list, both steps must return
// the current resolution instead of indexing.
TEST_F(DisplayTest, NoMatchOrNoResolutionsLeaveTheCursorAlone) {
  run().display().set_resolutions({{800, 600, 60}});
  resolution_manager::create_resolutions_table();
  EXPECT_EQ(resolution_manager::state().indx_resolution, 0);
  EXPECT_EQ(resolution_manager::state().current_resolution, run().display().current_resolution());

  run().display().set_resolutions({});
  resolution_manager::create_resolutions_table();
  EXPECT_EQ(resolution_manager::next_resolution(), resolution_manager::state().current_resolution);
  EXPECT_EQ(resolution_manager::prev_resolution(), resolution_manager::state().current_resolution);
  resolution_manager::apply_resolution();  // nothing to index, nothing breaks
}

TEST_F(DisplayTest, VerticalSyncTogglesAndIsStored) {
  run().display().set_vsync_count(1);
  int flushes = run().prefs().flush_count();
  // Each call flips the setting, stores it and flushes once, hence two more flushes after two
  // calls. The fallback of -1 when reading tells a stored 0 from a missing entry.
  resolution_manager::set_vsync();
  EXPECT_FALSE(resolution_manager::get_vsync());
  EXPECT_EQ(run().prefs().get_int("vsync", -1), 0);
  resolution_manager::set_vsync();
  EXPECT_TRUE(resolution_manager::get_vsync());
  EXPECT_EQ(run().prefs().get_int("vsync", -1), 1);
  EXPECT_EQ(run().prefs().flush_count(), flushes + 2);

  struct Case {
    platform::PrefMap stored;
    int count;
  };
  // A missing entry ends with sync on, a stored 0 turns it off, and another value such as 3 comes
  // out as 1. The count is set back to 1 each time so that no case inherits the last result.
  for (const Case& c : {Case{{}, 1}, Case{{{"vsync", 0}}, 0}, Case{{{"vsync", 3}}, 1}}) {
    run().display().set_vsync_count(1);
    run().prefs().restore(c.stored);
    resolution_manager::load_vsync();
    EXPECT_EQ(run().display().vsync_count(), c.count);
  }
}

TEST_F(DisplayTest, TheShaderClockWrapsOnceAt50) {
  struct Case {
    float time, dt, value;
  };
  for (Case c : {Case{10, 0.016f, 10.016f}, Case{49.99f, 0.016f, -49.994f},
                 Case{149, 0.016f, 49.016f}, Case{151, 0.016f, 51.016f}})
    EXPECT_NEAR(game::clamped_time::clock_value(c.time, c.dt), c.value, 1e-3f) << c.time;

  platform::Object* o = run().create_object("clock");
  o->add_component<game::clamped_time>();
  EXPECT_TRUE(o->persistent());
  frames(3);
  // The shader value and the static reading must agree, or scripts and shaders would animate out
  // of step.
  EXPECT_EQ(run().render().global_float("_clamp_time"), game::clamped_time::Time_c());
  EXPECT_FLOAT_EQ(game::clamped_time::Time_c(), run().time() + run().delta_time());
}

}  // namespace
