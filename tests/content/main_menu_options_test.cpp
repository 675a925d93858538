// The main menu's options entry opens the same panel as the game's options
// button: by a tap, over the slots (which it keeps from taps), without the way
// back to the main menu, and closed again by its back button.
#include <gtest/gtest.h>

#include <string>

#include "frontend/install_hooks.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/scene_data/content_folder.h"
#include "support/pointer_driver.h"
#include "support/run_fixture.h"
#include "support/tap_driver.h"

namespace {

platform::RunConfig shipped() {
  platform::RunConfig c;
  c.content_dir = std::string(MURKMOOR_SOURCE_DIR) + "/content";
  return c;
}

class MainMenuOptions : public testkit::RunTest {
 protected:
  MainMenuOptions() : RunTest(shipped()) {}
  void SetUp() override {
    game::install_frontend_hooks();
    platform::ContentReport report = platform::load_content(run(), run().config().content_dir);
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
    run().input().set_touch_screen(true);
    run().scenes().load(report.first_scene);
    ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "main_menu"; }, 2000));
    seconds(2);  // the title makes way for the slots
  }
  platform::Object* panel() { return run().find("Main Camera/options_panel"); }
};

TEST_F(MainMenuOptions, TheEntryOpensThePanelOverTheSlotsAndBackClosesIt) {
  ASSERT_TRUE(testkit::tap_object(run(), "options"));
  frames(1);
  ASSERT_TRUE(panel());
  EXPECT_NE(testkit::tap_fault(run(), *run().find("options")), "") << "it lies over the entry";
  platform::Object* slot = run().find("slot0");
  platform::Vec2 at;
  EXPECT_NE(testkit::tap_fault(run(), *slot, &at), "") << "the slots take no tap while it is open";
  platform::Collider* hit = run().pointer().hit_test_screen(at);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object().name(), "blocker");

  ASSERT_TRUE(testkit::tap_object(run(), "Main Camera/options_panel/tab_exit"));
  frames(1);
  platform::Object* to_main = testkit::find_any(run(), "Main Camera/options_panel/exit/to_main");
  ASSERT_TRUE(to_main);
  EXPECT_FALSE(to_main->active_self()) << "no way back to where the player is";
  ASSERT_TRUE(testkit::tap_object(run(), "Main Camera/options_panel/back"));
  frames(1);
  EXPECT_FALSE(panel());
  EXPECT_EQ(run().scenes().active_scene_name(), "main_menu");
}

}  // namespace
