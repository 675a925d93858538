// The shipped front-end screens tapped at their screen points, booted from the
// launch scene: the main menu's save slots (a new game, a saved one) and delete
// buttons, the difficulty choice, and the intro movie's skip button wherever
// its camera has gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/saves/saveload_bh.h"
#include "platform/camera/camera.h"
#include "support/story_kit.h"
#include "support/tap_driver.h"

namespace {

// Drives the front end from the launch scene; each test waits for a scene by name before it taps
// anything there.
class MenuTaps : public testkit::StoryKitTest {
 protected:
  const std::string& scene() { return run().scenes().active_scene_name(); }
  // ASSERT_TRUE returns only from this helper, so after a timeout the calling test still runs on
  // to its next step.
  void until_scene(const std::string& name) {
    ASSERT_TRUE(until([&] { return scene() == name; }, 2000)) << "still in " << scene();
  }
  // The main menu with its slots shown (its title taps itself after a second).
  void main_menu() {
    until_scene("main_menu");
    // Half a second more than the title needs to give way to the slots.
    seconds(1.5f);
  }
};

TEST_F(MenuTaps, AnEmptySlotStartsANewGameAtTheDifficultyChoice) {
  main_menu();
  ASSERT_TRUE(tap("slot0"));
  until_scene("difficulty");
  EXPECT_EQ(game::saveload_bh::state().current_save, 0);
  // The flag is already cleared when the difficulty choice shows, so from here on the slot counts
  // as used.
  EXPECT_FALSE(game::saveload_bh::get_currentGame().new_game);
}

TEST_F(MenuTaps, AUsedSlotOpensItsGameInItsScene) {
  // Writes the save straight into the shared state instead of playing it. A false new_game marks
  // the slot as used, and pantalla_actual names the scene that the tap must open.
  game::Game& used = game::saveload_bh::state().savedGames[3];
  used.new_game = false;
  used.pantalla_actual = "cid_castle_front_blocked";
  used.add_event("castle_door_seen");
  main_menu();
  ASSERT_TRUE(tap("slot3"));
  until_scene("cid_castle_front_blocked");
  EXPECT_EQ(game::saveload_bh::state().current_save, 3);
  // Read through the game's own event lookup, which shows that the slot's saved events came along
  // with its scene.
  EXPECT_TRUE(game::root::get_event("castle_door_seen"));
}

TEST_F(MenuTaps, EverySlotAndItsDeleteButtonAreInReach) {
  // Marks all the slots as used, because an empty slot shows no delete button and would fail the
  // check.
  for (game::Game& used : game::saveload_bh::state().savedGames) used.new_game = false;
  main_menu();
  for (int i = 0; i < game::saveload_bh::kSlotCount; ++i) {
    const std::string slot = "slot" + std::to_string(i);
    EXPECT_EQ(testkit::tap_fault(run(), *object(slot)), "") << slot;
    EXPECT_EQ(testkit::tap_fault(run(), *object(slot + "/delete")), "") << slot;
  }
}

TEST_F(MenuTaps, ADeleteButtonEmptiesItsSlotOnceConfirmed) {
  // Only slot 2 is filled; slot 1 stays empty for the comparison below.
  game::Game& used = game::saveload_bh::state().savedGames[2];
  used.new_game = false;
  used.time_played = 59;
  main_menu();
  platform::Object* del = object("slot2/delete");
  ASSERT_TRUE(del->active_self()) << "a used slot shows its delete button";
  EXPECT_NE(testkit::tap_fault(run(), *object("slot1/delete")), "") << "an empty slot has none";
  ASSERT_TRUE(tap(*del));
  // The first tap must change nothing in the save; only the "yes" button empties the slot.
  EXPECT_FALSE(game::saveload_bh::state().savedGames[2].new_game) << "it asks first";
  ASSERT_TRUE(tap("confirm_delete/yes"));
  EXPECT_TRUE(game::saveload_bh::state().savedGames[2].new_game);
  EXPECT_FALSE(del->active_self());
  EXPECT_EQ(scene(), "main_menu");
}

// One difficulty button and the mode it must set. The button's name is also the test's name
// suffix, so it has to stay alphanumeric.
struct Difficulty {
  const char* button;
  bool cat_mode;
};

// Takes the scene helpers from MenuTaps and adds the parameter, which makes it a suite separate
// from the plain menu tests.
class DifficultyTaps : public MenuTaps, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(DifficultyTaps, EachButtonSetsTheModeAndGoesToTheIntro) {
  main_menu();
  ASSERT_TRUE(tap("slot0"));
  until_scene("difficulty");
  seconds(1);
  ASSERT_TRUE(tap(GetParam().button));
  until_scene("Intro_movie");
  EXPECT_EQ(g().cat_mode, GetParam().cat_mode);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DifficultyTaps,
                         ::testing::Values(Difficulty{"normal", false}, Difficulty{"cat", true}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MenuTaps, TheIntroSkipButtonStaysOnTheScreenWhileTheCameraMoves) {
  main_menu();
  ASSERT_TRUE(tap("slot0"));
  until_scene("difficulty");
  seconds(1);
  ASSERT_TRUE(tap("normal"));
  until_scene("Intro_movie");
  seconds(25);  // the camera has closed in on the third picture, left of the centre
  platform::Camera* cam = platform::Camera::main(run());
  ASSERT_NE(cam, nullptr);
  // Proves that the camera has really moved: the world point (7.5, -4.2) now falls right of x =
  // 1920. Without this, the tap below would also pass for a button fixed in the world.
  EXPECT_GT(cam->world_to_screen({7.5f, -4.2f, 0}).x, 1920)
      << "a button at the view's corner in the world would be out of view by now";
  ASSERT_TRUE(tap("canvas/skip"));
  // Reaching the bedroom shows that the tap ended the movie and did not merely land on the button.
  until_scene("cid_bedroom");
}

}  // namespace
