// The ghost bear's conversation by taps, in the shipped library: it opens with
// the player's greeting and a growl, every question is growled at and comes
// back to the same choices, and the goodbye ends it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shipped_scene.h"

namespace {

using ::testing::ElementsAre;

class BearGhostTree : public testkit::ShippedSceneTest {
 protected:
  void SetUp() override {
    ShippedSceneTest::SetUp();
    enter_scene(
        {"library",
         "door_right",
         {"library_intro", "zbearritual1", "zbearritual2", "zbearritual3", "zombieghostritual"}});
    hold_off_vigo();
  }
  const std::vector<std::string> menu = {"ghostexpl_a_1", "ghostexpl_b_1", "ghostexpl_c_1",
                                         "cute_gost_notalk_3", "ghostexpl_exit_1"};
};

TEST_F(BearGhostTree, EveryQuestionIsGrowledAtAndTheGoodbyeEndsIt) {
  ASSERT_TRUE(verb("cute_gost", "talk"));
  for (const char* row : {"ghostexpl_a_1", "ghostexpl_b_1", "ghostexpl_c_1"}) {
    ASSERT_TRUE(until([&] { return !shown_choices().empty(); }, 6000));
    EXPECT_EQ(shown_choices(), menu);
    voiced.clear();
    ASSERT_TRUE(choose(row));
    ASSERT_TRUE(until([&] { return !shown_choices().empty(); }, 6000));
    EXPECT_THAT(voiced, ElementsAre(row, "cute_gost_notalk_2")) << row;
  }
  voiced.clear();
  ASSERT_TRUE(choose("ghostexpl_exit_1"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("ghostexpl_exit_1", "cute_gost_notalk_2"));
  EXPECT_EQ(g().current_dialog_tree.get(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());
  EXPECT_FALSE(has_event("bear_ghost_scared"));

  // Every conversation opens the same way.
  voiced.clear();
  ASSERT_TRUE(verb("cute_gost", "talk"));
  ASSERT_TRUE(until([&] { return !shown_choices().empty(); }, 6000));
  EXPECT_THAT(voiced, ElementsAre("cute_gost_notalk_1", "cute_gost_notalk_2"));
}

}  // namespace
