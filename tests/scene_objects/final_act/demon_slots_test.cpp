// The demon slots by taps, in the lava cave: each slot takes its own figure
// and shows it; the first two give input back at once, the third plays the
// parents' recorded message, lights the family's reward and unlocks the
// achievement; a dead rat that is not roasted is answered by the rat slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/achievements/SocialManager.h"
#include "platform/animation/animator.h"
#include "support/shipped_scene.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class DemonSlots : public testkit::ShippedSceneTest {
 protected:
  void cave(std::vector<std::string> items, std::vector<std::string> events = {}) {
    enter_scene({"cave_lavafall", "step_from_castle", events, items});
  }
  void fill(const std::string& item, const std::string& slot) {
    ASSERT_TRUE(use_item(item, "demon_slots/" + slot));
    settle(60000);
  }
  platform::Object* part(const std::string& name) { return object("demon_slots/" + name); }
};

TEST_F(DemonSlots, TheFirstTwoFiguresShowAndTheThirdPlaysTheMessageAndTheReward) {
  cave({"worst_seahorse", "vudu_bear", "carbonised_rat"});
  fill("worst_seahorse", "seahorse_slot");
  EXPECT_TRUE(has_event("slot_seahorse_fill"));
  EXPECT_TRUE(part("seahorse_slot/figure")->active_self());
  EXPECT_EQ(g().current_cutscene_director.get(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());
  fill("vudu_bear", "bear_slot");
  EXPECT_TRUE(has_event("slot_bear_fill"));
  EXPECT_FALSE(part("reward")->active_self());
  EXPECT_THAT(voiced, ElementsAre("seahorse_slot_item", "bear_slot_item"));

  voiced.clear();
  ASSERT_TRUE(use_item("carbonised_rat", "demon_slots/rat_slot"));
  ASSERT_TRUE(until([&] { return current_line() == "demon_slots_fill_1"; }, 3000));
  EXPECT_FLOAT_EQ(player()->direction_angle, part("step_movie")->rotation());
  ASSERT_TRUE(until([&] { return part("reward")->active_self(); }, 60000));
  EXPECT_TRUE(part("reward_particles")->active_self());
  EXPECT_TRUE(part("reward_lights")->active_self());
  EXPECT_THAT(sounds(), ::testing::Contains("triumph"));
  EXPECT_TRUE(game::root::Input_blocked()) << "until the reward's clip ends";
  settle();
  EXPECT_EQ(g().current_cutscene_director.get(), nullptr);
  std::vector<std::string> lines{"rat_slot_item_blackrat"};
  for (int i = 1; i <= 29; ++i) lines.push_back("demon_slots_fill_" + std::to_string(i));
  EXPECT_THAT(voiced, ElementsAreArray(lines));
  EXPECT_TRUE(game::SocialManager::Instance()->IsAchievement("FamilyBonds"));

  // Filled, they say so; and the reward stands as given.
  voiced.clear();
  ASSERT_TRUE(verb("demon_slots/seahorse_slot", "look"));
  settle();
  ASSERT_TRUE(verb("demon_slots/rat_slot", "grab"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("seahorse_slot_exam2", "rat_slot_nograb_full"));
  cave({});
  EXPECT_TRUE(part("reward")->active_self());
  EXPECT_FALSE(part("reward")->get_component<platform::Animator>()->enabled());
  EXPECT_TRUE(part("bear_slot/figure")->active_self());
}

TEST_F(DemonSlots, ARawDeadRatIsAnsweredByTheRatSlotAndRefusedByTheOthers) {
  cave({"dead_rat"});
  ASSERT_TRUE(use_item("dead_rat", "demon_slots/rat_slot"));
  settle();
  ASSERT_TRUE(use_item("dead_rat", "demon_slots/seahorse_slot"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("rat_slot_item_rat", "dead_rat_generic_no_1"));
  EXPECT_EQ(held("dead_rat"), 1);
  EXPECT_FALSE(has_event("slot_rat_fill"));
}

}  // namespace
