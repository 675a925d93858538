// The treasure room's puzzles by taps: the gold pile gives one handful however
// often it is used (and says so from the second take, or when coins are held
// on arrival), the screwdriver takes the ruby eye and leaves the gargoyle
// one-eyed for good, and the medal lies on its shelf.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "support/shipped_scene.h"

namespace {

using ::testing::ElementsAre;

class TreasureRoom : public testkit::ShippedSceneTest {
 protected:
  void enter(std::vector<std::string> items = {}, std::vector<std::string> events = {}) {
    events.push_back("tresureroom_intro");
    enter_scene({"tresure_room", "step_from_gate", events, items});
    hold_off_vigo();
  }
  void take(const std::string& hotspot) {
    ASSERT_TRUE(verb(hotspot, "grab"));
    settle();
  }
};

TEST_F(TreasureRoom, GoldGivesOneHandfulHoweverOftenItIsTaken) {
  enter();
  take("pile_gold");
  EXPECT_EQ(held("under_gold_coins"), 3);
  EXPECT_THAT(voiced, ElementsAre("pile_gold_grab"));
  voiced.clear();
  take("pile_gold");
  EXPECT_EQ(held("under_gold_coins"), 3) << "the handful held goes back first";
  EXPECT_THAT(voiced, ElementsAre("pile_gold_grab_alt"));
  EXPECT_TRUE(object("pile_gold")->active_self());
  EXPECT_FALSE(has_event("under_gold_coins")) << "an endless pile is never emptied";
}

TEST_F(TreasureRoom, CoinsHeldOnArrivalMakeTheFirstTakeASwap) {
  enter({"under_gold_coins"});
  take("pile_gold");
  EXPECT_THAT(voiced, ElementsAre("pile_gold_grab_alt"));
  EXPECT_EQ(held("under_gold_coins"), 3);
}

TEST_F(TreasureRoom, TheScrewdriverTakesTheRubyAndTheGargoyleStaysOneEyed) {
  enter({"screwdriver"});
  ASSERT_TRUE(verb("gargoyle", "look"));
  settle();
  ASSERT_TRUE(verb("ruby_eye", "grab"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("gargoyle_exam_2", "ruby_eye_nograb"));
  voiced.clear();
  ASSERT_TRUE(use_item("screwdriver", "ruby_eye"));
  settle();
  EXPECT_EQ(held("item_ruby"), 1);
  EXPECT_EQ(held("screwdriver"), 1) << "the tool is kept";
  EXPECT_FALSE(object("ruby_eye")->active_self());
  ASSERT_TRUE(verb("gargoyle", "look"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("ruby_eye_item_screwdriver", "gargoyle_exam_1"));

  enter();
  EXPECT_FALSE(object("ruby_eye")->active_self());
  EXPECT_THAT(on<game::Interactable_object>("gargoyle")->look_dialog,
              ElementsAre("gargoyle_exam_1"));
}

TEST_F(TreasureRoom, TheMedalLiesOnItsShelfAndTheVaultStaysShut) {
  enter();
  ASSERT_TRUE(verb("gold_vault", "grab"));
  settle();
  ASSERT_TRUE(verb("gold_medal", "look"));
  settle();
  ASSERT_TRUE(verb("gold_medal", "grab"));
  settle();
  EXPECT_EQ(held("gold_medal"), 1);
  EXPECT_FALSE(object("gold_medal")->active_self());
  EXPECT_THAT(voiced, ElementsAre("gold_vault_nograb", "gold_medal_exam", "gold_medal_grab"));
}

}  // namespace
