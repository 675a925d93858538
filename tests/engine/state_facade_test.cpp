// The global facade: story flags, items, variables, input blocking, the running
// sequence, hotspot markers, achievements and the rating prompt.
#include <gtest/gtest.h>

#include "engine/saves/Inventory_item.h"
#include "platform/camera/camera.h"
#include "support/game_fixture.h"

namespace {

using game::root;

class FacadeTest : public testkit::GameTest {
 protected:
  void SetUp() override { start_game(); }
};

TEST_F(FacadeTest, FlagsAreKeptOnceAndMarkTheGameOnlyWhenTheyChange) {
  root::add_event("a");
  EXPECT_TRUE(root::get_event("a"));
  EXPECT_TRUE(current().change);

  // The first add has set the mark, so it must be cleared before the repeated add can show that it
  // leaves the mark alone.
  current().set_change(false);
  root::add_event("a");
  EXPECT_EQ(current().saved_events, std::vector<std::string>{"a"});
  EXPECT_FALSE(current().change) << "a flag already recorded must not mark the game";

  root::remove_event("b");
  EXPECT_FALSE(current().change) << "removing an unrecorded flag must not mark the game";
  EXPECT_FALSE(root::get_event("A")) << "flags compare case-sensitively";

  root::remove_event("a");
  EXPECT_TRUE(current().saved_events.empty());
  EXPECT_TRUE(current().change);
}

TEST_F(FacadeTest, ItemsStackInOrderOfFirstReceiptAndIndexRulesHold) {
  EXPECT_EQ(root::get_item(0), nullptr) << "an empty inventory has no entry at any index";
  root::add_item("cane", 1, false);
  root::add_item("soap", 1, false);
  root::add_item("cane", 1, false);
  ASSERT_EQ(root::get_item_count(), 2);
  // The second cane raises the quantity of the first entry to 2 and does not move it behind soap.
  EXPECT_EQ(*root::get_item(0), game::Inventory_item("cane", 2));
  EXPECT_EQ(root::get_item(1)->name, "soap");

  struct Case {
    int index;
    const char* expected;
  };
  // An index past the end gives the last entry: with two items, 2 and 7 both return soap.
  for (Case c : {Case{0, "cane"}, Case{1, "soap"}, Case{2, "soap"}, Case{7, "soap"}}) {
    ASSERT_NE(root::get_item(c.index), nullptr) << c.index;
    EXPECT_EQ(root::get_item(c.index)->name, c.expected) << "index " << c.index;
  }
  EXPECT_EQ(root::get_item(-1), nullptr) << "a negative index must not read outside the list";

  current().set_change(false);
  // Taking 5 from a stack of 2 removes the entry and leaves no negative quantity.
  root::remove_item("cane", 5);
  EXPECT_EQ(root::get_item("cane"), nullptr);
  EXPECT_EQ(root::get_item_count(), 1);
  EXPECT_TRUE(current().change);

  current().set_change(false);
  root::remove_item("rope", 1);
  EXPECT_FALSE(current().change) << "removing an item not held changes nothing";
  root::add_item("coin", 0, false);
  EXPECT_TRUE(current().change) << "any quantity is accepted and marks the game";
  root::remove_item("soap", 0);
  EXPECT_NE(root::get_item("soap"), nullptr) << "a quantity left at 1 keeps the entry";
}

TEST_F(FacadeTest, AddingAnItemRefreshesALiveInventoryPanel) {
  root::add_item("cane", 1, true);
  EXPECT_TRUE(calls.calls.empty()) << "without a panel only the game records the item";
  EXPECT_NE(root::get_item("cane"), nullptr);

  auto* panel = add<testkit::RecordingInventory>("inventory");
  panel->log = &calls;
  g().inventory = panel;
  root::add_item("soap", 1, false);
  root::add_item("cane", 1, true);
  // Both adds refresh the page, but the grab display follows only the second, whose last argument
  // is true.
  EXPECT_EQ(calls.calls,
            (std::vector<std::string>{"inventory.fill_item_page", "inventory.fill_item_page",
                                      "inventory.show_item_grab cane"}));

  panel->object().destroy();
  // Lets the destruction take effect before the next add. g().inventory is not reset, so the
  // facade has to notice by itself that the panel is gone.
  frames(1);
  root::add_item("soap", 1, true);
  EXPECT_EQ(calls.calls.size(), 3u) << "a panel destroyed with its scene counts as none";
}

TEST_F(FacadeTest, VariablesMatchBySubstringKeepDuplicatesAndNeverMarkTheGame) {
  root::AddVariable("WeakX");
  root::AddVariable("WeakX");
  EXPECT_EQ(current().variables(), (std::vector<std::string>{"WeakX", "WeakX"}));
  // The search text may be any part of a stored name, at its start or its end, but its case must
  // match.
  EXPECT_TRUE(root::IsVariable("Wea"));
  EXPECT_TRUE(root::IsVariable("akX"));
  EXPECT_FALSE(root::IsVariable("weak"));
  EXPECT_FALSE(current().change);
}

TEST_F(FacadeTest, ARunningSequenceKeepsInputBlocked) {
  EXPECT_FALSE(root::Input_blocked()) << "no controller: nothing is blocked";
  root::set_Input_blocked(true);  // and nothing breaks

  auto* input = add_input_controller();
  auto* director = add<testkit::RecordingDirector>("director");
  g().current_cutscene_director = director;
  // While a director is set, a request to unblock is turned into a block, so the log holds
  // "input.block" and input stays blocked.
  root::set_Input_blocked(false);
  EXPECT_TRUE(root::Input_blocked());
  EXPECT_EQ(calls.calls, std::vector<std::string>{"input.block"});

  root::continue_script();
  EXPECT_EQ(director->continued, 1);

  g().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
  EXPECT_FALSE(input->Input_blocked());
  root::continue_script();
  EXPECT_EQ(director->continued, 1) << "no director: continue_script does nothing";
}

TEST_F(FacadeTest, MarkersAndTheLastHotspotAreReachedWhileAlive) {
  std::vector<testkit::RecordingMarker*> markers;
  for (const char* label : {"m1", "m2", "m3"}) {
    auto* m = add<testkit::RecordingMarker>(label);
    m->log = &calls;
    m->label = label;
    g().hotspot_list.emplace_back(m);
    markers.push_back(m);
  }
  // The list entry for m2 is left in place. Showing and hiding must skip it and still reach m3
  // behind it.
  markers[1]->object().destroy();
  frames(1);
  root::show_hotspots();
  root::hide_hotspots();
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"m1.show", "m3.show", "m1.hide", "m3.hide"}));

  root::reset_mouse_enter();  // nothing entered yet
  auto* hotspot = add<testkit::RecordingHotspot>("door");
  g().last_interactable_Object_over = hotspot;
  root::reset_mouse_enter();
  EXPECT_EQ(hotspot->resets, 1);
}

TEST_F(FacadeTest, AchievementsAreRecordedOnceAndReportedToAListener) {
  // Added before the hooks are recorded, so this call leaves nothing in the log. The one report
  // counted below comes from the repeated add, which is reported although the name is not stored
  // again.
  root::add_achievement("Weak");
  testkit::record_hooks(calls);
  root::add_achievement("Weak");
  root::add_achievement("times_played_achiev");
  // This name is a counter and not an achievement: two adds give a count of 2, and the list still
  // holds just "Weak".
  root::add_achievement("times_played_achiev");
  EXPECT_EQ(root::get_all_achievements(), std::vector<std::string>{"Weak"});
  EXPECT_EQ(game::saveload_bh::get_times_played(), 2);
  EXPECT_EQ(calls.count("hook.report_achievement Weak"), 1);
  EXPECT_TRUE(log().contains("Weak"));
}

// The prompt needs a tagged main camera as its parent and a template registered under the path set
// in the root component. The panel and the input controller are added so that the tests can see
// the item being deselected and can hold the prompt back.
class RatePromptTest : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    platform::Object* cam = run().create_object("camera");
    cam->set_tag("MainCamera");
    cam->add_component<platform::Camera>();
    run().scenes().register_template("ui/rate_us", [](platform::Run& r, platform::Object* parent) {
      return r.create_object("rate_us", parent);
    });
    root_component()->rate_us.path = "ui/rate_us";
    panel = add<testkit::RecordingInventory>("inventory");
    panel->log = &calls;
    g().inventory = panel;
    input = add_input_controller();
  }
  // The path includes the parent, so a prompt created anywhere but under the camera would not be
  // found.
  platform::Object* prompt() { return run().find("camera/rate_us"); }
  testkit::RecordingInventory* panel = nullptr;
  testkit::RecordingInput* input = nullptr;
};

TEST_F(RatePromptTest, WaitsForInputToBeFreeAtWholeSecondChecks) {
  root::set_Input_blocked(true);
  float start = run().time();
  root::create_rate_us(false, 12);
  // Ends between two checks. Input is freed at 20.3 seconds, the check at 20 has already failed,
  // and the prompt can appear at 21 at the earliest.
  seconds(20.3f);
  root::set_Input_blocked(false);
  EXPECT_EQ(prompt(), nullptr);
  ASSERT_TRUE(until([&] { return prompt() != nullptr; }));
  // The tolerance of 0.05 allows for time moving in whole frames.
  EXPECT_NEAR(run().time() - start, 21.0f, 0.05f) << "checks run at 12, 13, ... seconds";
  EXPECT_EQ(calls.count("inventory.deselect_item"), 1);
  platform::Vec3 p = prompt()->local_position();
  EXPECT_EQ(p, (platform::Vec3{0, 0, 0.5f}));
}

TEST_F(RatePromptTest, ShowsAfterItsWaitEvenWhileBlockedWhenAskedTo) {
  root::set_Input_blocked(true);
  float start = run().time();
  // With true the prompt ignores the block and comes right after its 3 seconds. Input must still
  // be blocked afterwards, so showing it does not free the input.
  root::create_rate_us(true, 3);
  ASSERT_TRUE(until([&] { return prompt() != nullptr; }));
  EXPECT_NEAR(run().time() - start, 3.0f, 0.05f);
  EXPECT_TRUE(input->Input_blocked());
}

}  // namespace
