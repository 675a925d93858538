// The shipped main menu played by taps. A delete button arms the confirmation
// panel: "yes" empties the slot in memory only, "no" changes nothing. A used slot
// resumes only in a story scene of the content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/saves/save_file.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/install_hooks.h"
#include "platform/input/input.h"
#include "platform/scene_data/content_folder.h"
#include "platform/services/files.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"
#include "support/run_fixture.h"

namespace {

constexpr const char* kSaveFile = "/quillMere_murkmoorKeep_.gd";

// Slot 1 sits at (0, 1.2); its delete button 1.8 right of and 1.3 above it.
constexpr platform::Vec2 kSlot1{0, 1.2f};
constexpr platform::Vec2 kDeleteSlot1{1.8f, 2.5f};
constexpr platform::Vec2 kYes{-2, -0.9f};
constexpr platform::Vec2 kNo{2, -0.9f};

platform::RunConfig shipped() {
  platform::RunConfig c;
  c.content_dir = std::string(MURKMOOR_SOURCE_DIR) + "/content";
  return c;
}

class MainMenu : public testkit::RunTest {
 protected:
  MainMenu() : RunTest(shipped()) {}

  // Launches the shipped game with slot 1 holding a game saved in `scene`, up
  // to the main menu's slots.
  void open_menu(const std::string& scene = "cid_castle_front_blocked") {
    game::install_frontend_hooks();
    platform::ContentReport report = platform::load_content(run(), run().config().content_dir);
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
    run().input().set_touch_screen(true);

    std::vector<game::Game> games(6);
    games[1].new_game = false;
    games[1].time_played = 3909;
    games[1].pantalla_actual = scene;
    games[1].add_event("kept");
    saved = game::encode_save_list(games);
    ASSERT_TRUE(run().files().write(kSaveFile, saved));

    run().scenes().load("launch");
    until([&] { return run().scenes().active_scene_name() == "main_menu"; });
    seconds(2);  // the title taps itself and the slots fade in
  }
  std::string scene() { return run().scenes().active_scene_name(); }

  std::string shown(const std::string& path) {
    platform::Object* o = run().find(path);
    if (!o || !o->active_in_hierarchy()) return "(hidden)";
    return o->get_component<platform::UiText>()->text();
  }
  bool panel_shows() {
    platform::Object* panel = run().find("confirm_delete");
    return panel && panel->active_in_hierarchy();
  }
  const game::Game& slot1() { return game::saveload_bh::state().savedGames.at(1); }

  std::vector<std::uint8_t> saved;
};

TEST_F(MainMenu, ConfirmingADeleteEmptiesTheSlotAndTheFileKeepsItUntilTheNextSave) {
  open_menu();
  ASSERT_EQ(shown("slot1/action"), "LOAD GAME");
  ASSERT_EQ(shown("slot1/date"), "Time played 1:05:09");

  testkit::tap_world(run(), kDeleteSlot1);
  EXPECT_TRUE(panel_shows());
  EXPECT_EQ(shown("confirm_delete/question"), "ARE YOU SURE?");
  EXPECT_FALSE(slot1().new_game) << "a delete only asks";

  testkit::tap_world(run(), kYes);
  EXPECT_FALSE(panel_shows());
  EXPECT_TRUE(slot1().new_game);
  EXPECT_FALSE(slot1().get_event("kept"));
  EXPECT_EQ(shown("slot1/action"), "NEW GAME");
  EXPECT_EQ(shown("slot1/date"), "");
  EXPECT_EQ(shown("slot1/delete"), "(hidden)");
  EXPECT_EQ(run().files().read(kSaveFile), saved);
}

TEST_F(MainMenu, CancellingADeleteChangesNothing) {
  open_menu();
  testkit::tap_world(run(), kDeleteSlot1);
  ASSERT_TRUE(panel_shows());
  testkit::tap_world(run(), kSlot1);  // the slot under the panel does not take the tap
  EXPECT_TRUE(panel_shows());
  EXPECT_EQ(scene(), "main_menu");

  testkit::tap_world(run(), kNo);
  EXPECT_FALSE(panel_shows());
  EXPECT_FALSE(slot1().new_game);
  EXPECT_TRUE(slot1().get_event("kept"));
  EXPECT_EQ(shown("slot1/action"), "LOAD GAME");
  EXPECT_EQ(shown("slot1/date"), "Time played 1:05:09");
  EXPECT_EQ(shown("slot1/delete"), "X");
  EXPECT_EQ(run().files().read(kSaveFile), saved);
  seconds(2);
  EXPECT_EQ(scene(), "main_menu") << "no slot was started";
}

TEST_F(MainMenu, AUsedSlotResumesInItsSavedScene) {
  open_menu();
  testkit::tap_world(run(), kSlot1);
  until([&] { return scene() == "cid_castle_front_blocked"; });
  EXPECT_EQ(game::saveload_bh::state().current_save, 1);
}

class MainMenuHostileSlot : public MainMenu, public ::testing::WithParamInterface<const char*> {};

// Following these would restart the front end from inside a game (the launch
// scene reloads itself forever) or load nothing.
TEST_P(MainMenuHostileSlot, ASlotSavedOutsideTheStoryIsNotFollowed) {
  open_menu(GetParam());
  testkit::tap_world(run(), kSlot1);
  seconds(3);
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_EQ(log().count("is not a story scene"), 1);
  EXPECT_FALSE(slot1().new_game) << "the slot is kept";
  EXPECT_TRUE(slot1().get_event("kept"));
  EXPECT_EQ(slot1().pantalla_actual, GetParam());
  EXPECT_EQ(game::saveload_bh::state().current_save, 5) << "no slot was started";
  EXPECT_EQ(shown("slot1/action"), "LOAD GAME");
  EXPECT_EQ(run().files().read(kSaveFile), saved);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MainMenuHostileSlot,
                         ::testing::Values("launch", "splash_copyright", "main_menu", "difficulty",
                                           "nowhere", "none"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
