// The bear ritual by taps: the fridge's walnut pie, the grave's three offerings
// in any order, the ghost's growls and the player's roar, and the robbed ghost
// vanishing after its end lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "scene_objects/evil_castle/Int_bear_ghost.h"
#include "scene_objects/evil_castle/Int_fridge.h"
#include "support/shipped_scene.h"
#include "support/test_names.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Plays the grave, the ghost and the fridge in the shipped scenes through verbs, item uses and
// dialogue choices, then compares lines, events, held items and what is visible. Progress lives in
// events: an offering records its own zbearritual number, the third also records
// zombieghostritual, and bear_ghost_scared lasts from the roar to the theft. Tests either play up
// to a state or enter the library with its events already set, so raise_ghost has to come before
// roar, and roar before the ghost can be robbed. The voiced list keeps growing from step to step,
// so it is cleared before a later exact comparison.
class BearRitual : public testkit::ShippedSceneTest {
 protected:
  // The added library_intro event keeps the room's opening line out of voiced, which the grave
  // test compares exactly straight after entering.
  void library(std::vector<std::string> items = {}, std::vector<std::string> events = {}) {
    events.push_back("library_intro");
    enter_scene({"library", "door_right", events, items});
    hold_off_vigo();
  }
  platform::Object* ghost() { return object("cute_gost"); }
  // Skips the offerings by entering with the four events a finished ritual leaves behind. This
  // enters the library anew, so changes to the ghost's script belong after it.
  void raise_ghost() {
    library({}, {"zbearritual1", "zbearritual2", "zbearritual3", "zombieghostritual"});
  }
  // Talk to the ghost and roar: the ghost is scared once the roar line ends.
  void roar() {
    // A failed ASSERT leaves only this helper; the calling test carries on, with the failure
    // recorded.
    ASSERT_TRUE(verb("cute_gost", "talk"));
    ASSERT_TRUE(choose("cute_gost_notalk_3"));
    settle();
  }
};

TEST_F(BearRitual, TheFridgeOpensThenThePlayerReachesInForThePie) {
  enter_scene({"laboratory", "door_right"});
  hold_off_vigo();
  ASSERT_TRUE(verb("fridge", "grab"));
  ASSERT_TRUE(until([&] { return object("fridge/door")->active_self(); }, 600));
  EXPECT_THAT(sounds(), ::testing::Contains("fridge_open"));
  ASSERT_TRUE(until([&] { return current_line() == "fridge_grab_7"; }, 3000));
  ASSERT_TRUE(until([&] { return current_line().empty(); }, 600));
  // Half a second, the reach into the fridge, half a second, the pie.
  seconds(0.45f);
  // 0.45 s falls short of the first half-second wait. The next 0.6 s brings the total to 1.05 s,
  // so both waits and the reach have to fit in that time.
  EXPECT_EQ(held("walnut_pie"), 0);
  seconds(0.6f);
  EXPECT_EQ(held("walnut_pie"), 1);
  EXPECT_FALSE(object("fridge/door")->active_self());
  EXPECT_THAT(sounds(), ::testing::Contains("fridge_close"));
  EXPECT_EQ(g().current_cutscene_director.get(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());
  std::vector<std::string> lines;
  // Counting starts at 2, giving six lines up to fridge_grab_7; the exact match would fail if a
  // fridge_grab_1 were voiced.
  for (int i = 2; i <= 7; ++i) lines.push_back("fridge_grab_" + std::to_string(i));
  EXPECT_THAT(voiced, ElementsAreArray(lines));

  // Emptied, it stays in its place and says so.
  enter_scene({"laboratory", "door_right"});
  hold_off_vigo();
  EXPECT_TRUE(object("fridge")->active_self());
  voiced.clear();
  ASSERT_TRUE(verb("fridge", "grab"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("fridge_nograb_1", "fridge_nograb_2", "fridge_nograb_3"));
  // No items were passed on the second entry, so the pie is still the one from the first grab, and
  // the refused grab has added no second one.
  EXPECT_EQ(held("walnut_pie"), 1);
}

struct Order {
  std::array<const char*, 3> items;
};

class Offerings : public BearRitual, public ::testing::WithParamInterface<Order> {};

TEST_P(Offerings, InAnyOrderRaiseTheGhostAfterTheThird) {
  const std::vector<std::string> offerings(GetParam().items.begin(), GetParam().items.end());
  library(offerings);
  // The event number follows the item and not the turn: gold_medal stands at index 2 here, so it
  // records zbearritual3 even when it is offered first.
  const std::vector<std::string> order = {"walnut_pie", "cat_hairball", "gold_medal"};
  for (std::size_t n = 0; n < offerings.size(); ++n) {
    voiced.clear();
    const std::string& item = offerings[n];
    ASSERT_TRUE(use_item(item, "zombie_bear"));
    // Stopping at the line instead of settling shows that the event is recorded and the item taken
    // by the time the bear answers.
    ASSERT_TRUE(until_line());
    EXPECT_EQ(current_line(), "zombie_bear_item_1");
    const auto index = std::find(order.begin(), order.end(), item) - order.begin();
    EXPECT_TRUE(has_event("zbearritual" + std::to_string(index + 1))) << item;
    EXPECT_EQ(held(item), 0) << item;
    if (n < 2) {
      // Settling first gives a delayed appearance time to happen, so a ghost raised too early
      // would be caught.
      settle();
      EXPECT_FALSE(ghost()->active_self()) << "after " << n + 1;
      EXPECT_FALSE(has_event("zombieghostritual"));
      continue;
    }
    EXPECT_TRUE(has_event("zombieghostritual"));
    EXPECT_FALSE(ghost()->active_self()) << "not at once";
    // 0.12 s steps just past the 0.1 s delay. With the check before it, this pins both sides:
    // still hidden as the line starts, up right after.
    seconds(0.12f);
    EXPECT_TRUE(ghost()->active_self()) << "0.1 s after the line starts";
    settle();
  }
}

INSTANTIATE_TEST_SUITE_P(SixOrders, Offerings,
                         ::testing::Values(Order{{"walnut_pie", "cat_hairball", "gold_medal"}},
                                           Order{{"walnut_pie", "gold_medal", "cat_hairball"}},
                                           Order{{"cat_hairball", "walnut_pie", "gold_medal"}},
                                           Order{{"cat_hairball", "gold_medal", "walnut_pie"}},
                                           Order{{"gold_medal", "walnut_pie", "cat_hairball"}},
                                           Order{{"gold_medal", "cat_hairball", "walnut_pie"}}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                           // GoogleTest wants parameter names that are unique and made of letters,
                           // digits and underscores; the three ids joined in order differ for each
                           // permutation.
                           return testkit::test_name(std::string(info.param.items[0]) + " " +
                                                     info.param.items[1] + " " +
                                                     info.param.items[2]);
                         });

TEST_F(BearRitual, TheGraveSummonsUntilTheGhostIsUpThenTalksForIt) {
  library();
  ASSERT_TRUE(verb("zombie_bear", "talk"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("zombie_bear_summon"));
  raise_ghost();
  voiced.clear();
  ASSERT_TRUE(verb("zombie_bear", "talk"));
  // Waits for the choices because the talk stops there until one is picked.
  ASSERT_TRUE(until([&] { return !shown_choices().empty(); }, 3000));
  EXPECT_THAT(voiced, ElementsAre("cute_gost_notalk_1", "cute_gost_notalk_2"));
  EXPECT_THAT(shown_choices(), ElementsAre("ghostexpl_a_1", "ghostexpl_b_1", "ghostexpl_c_1",
                                           "cute_gost_notalk_3", "ghostexpl_exit_1"));
}

TEST_F(BearRitual, TheRoarScaresTheGhostAndTheScaredGhostGivesItsEctoplasmAndVanishes) {
  raise_ghost();
  ASSERT_TRUE(verb("cute_gost", "talk"));
  ASSERT_TRUE(choose("cute_gost_notalk_3"));
  // A silent beat hands over to the ghost, which lets go at once; the player
  // roars half a second later.
  auto* ghost_script = on<game::Int_bear_ghost>("cute_gost");
  ASSERT_TRUE(until([&] { return g().current_cutscene_director.get() == ghost_script; }, 120));
  ASSERT_TRUE(until([&] { return g().current_cutscene_director.get() == nullptr; }, 10));
  EXPECT_NE(current_line(), "cute_gost_notalk_3");
  // Brackets the half-second delay: nothing yet at 0.45 s, then the line has to start within the
  // short limit that follows.
  seconds(0.45f);
  EXPECT_NE(current_line(), "cute_gost_notalk_3");
  ASSERT_TRUE(until([&] { return current_line() == "cute_gost_notalk_3"; }, 10));
  EXPECT_FALSE(has_event("bear_ghost_scared"));
  seconds(0.25f);
  EXPECT_TRUE(has_event("bear_ghost_scared"));
  // The event is what a later entry restores from, the field is what the loaded script holds; the
  // scare has to set both.
  EXPECT_TRUE(on<game::Int_bear_ghost>("cute_gost")->scared);
  EXPECT_THAT(sounds(), ::testing::Contains("ghost_scared"));
  settle();
  EXPECT_EQ(g().current_dialog_tree.get(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());

  voiced.clear();
  ASSERT_TRUE(verb("cute_gost", "talk"));
  settle();
  ASSERT_TRUE(verb("cute_gost", "look"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("cute_gost_notalk_alt", "cute_gost_exam_alt"));

  voiced.clear();
  ASSERT_TRUE(verb("cute_gost", "grab"));
  ASSERT_TRUE(until([&] { return held("ectoplasm") == 1; }, 600));
  // The theft takes the scare event back by the time the ectoplasm is in hand, while the ghost
  // itself is still visible.
  EXPECT_FALSE(has_event("bear_ghost_scared"));
  EXPECT_TRUE(ghost()->active_self()) << "it waits a second";
  ASSERT_TRUE(until_line(600));
  EXPECT_FALSE(ghost()->active_self()) << "hidden first, then its end lines";
  EXPECT_EQ(current_line(), "cute_gost_grab");
  settle();
  EXPECT_FALSE(game::root::Input_blocked());

  library();
  EXPECT_FALSE(ghost()->active_self()) << "gone for good";
}

TEST_F(BearRitual, ARobbedGhostThatVanishesAtOnceStillSpeaksItsEndLinesFromItsDelayedCall) {
  // A ghost set up to vanish at the pick-up (the fault the content check
  // refuses): its delayed call still runs while it is inactive.
  raise_ghost();
  roar();
  // Set on the loaded script after raise_ghost has entered the scene, and before the grab that
  // reads it.
  on<game::Int_bear_ghost>("cute_gost")->disapear_when_grabed = true;
  voiced.clear();
  ASSERT_TRUE(verb("cute_gost", "grab"));
  ASSERT_TRUE(until([&] { return held("ectoplasm") == 1; }, 600));
  EXPECT_FALSE(ghost()->active_self());
  ASSERT_TRUE(until_line(600));
  EXPECT_EQ(current_line(), "cute_gost_grab");
  settle();
  EXPECT_FALSE(game::root::Input_blocked());
}

TEST_F(BearRitual, AGhostScaredWhenTheGameWasSavedIsScaredAgain) {
  library({}, {"zbearritual1", "zbearritual2", "zbearritual3", "zombieghostritual",
               "bear_ghost_scared"});
  // No tap or wait comes between entering and these checks, so the script has to restore its flags
  // and its look line from the event on entry.
  auto* g_script = on<game::Int_bear_ghost>("cute_gost");
  EXPECT_TRUE(g_script->scared);
  EXPECT_TRUE(g_script->can_be_use);
  EXPECT_FALSE(g_script->can_talk);
  EXPECT_THAT(g_script->look_dialog, ElementsAre("cute_gost_exam_alt"));
}

}  // namespace
