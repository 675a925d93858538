// The story kit played by taps only, in a room with a crate, a hammer on the
// floor and Dark Alberto: walk, look through the verb menu, pick up, open the
// inventory, select, use the item on a hotspot, combine two items, talk and
// pick a choice on the choice panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_room.h"
#include "platform/core/log.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class KitPlay : public kitroom::KitRoomTest {};

TEST_F(KitPlay, EveryFlowByTapsOnly) {
  enter();

  // Walk: a tap on the floor reaches the click catcher and the player goes there.
  ASSERT_TRUE(tap_world_reaching({-2, -4}));
  settle();
  EXPECT_NEAR(player()->object().position().x, -2, 0.5f);
  EXPECT_NEAR(player()->object().position().y, -4, 0.5f);

  // Look at the crate through the verb menu: its line, where the player stands.
  ASSERT_TRUE(verb("crate", "look"));
  ASSERT_TRUE(until_line());
  EXPECT_EQ(current_line(), "dan_basement_box_exam");
  settle();

  // Pick up the hammer: the player walks to it, plays the use animation, and
  // the hammer is gone from the floor and in the inventory.
  ASSERT_TRUE(verb("hammer", "grab"));
  settle();
  EXPECT_EQ(held("hammer"), 1);
  EXPECT_FALSE(object("hammer")->active_self());
  EXPECT_THAT(voiced, Contains("hammer_grab"));

  // Open the inventory, select the hammer, close it, use the hammer on the crate.
  open_inventory();
  ASSERT_TRUE(tap_slot("hammer"));
  EXPECT_EQ(inventory()->Item_selected(), "hammer");
  close_inventory();
  EXPECT_EQ(inventory()->Item_selected(), "hammer") << "the selection rides along";
  ASSERT_TRUE(tap("crate"));
  settle();
  EXPECT_EQ(held("nails"), 1) << "the crate gives its nails for the hammer";
  EXPECT_EQ(held("hammer"), 1);
  EXPECT_THAT(voiced, Contains("nails_exam"));

  // Combine: the hammer selected, the nails tapped.
  open_inventory();
  ASSERT_TRUE(tap_slot("hammer"));
  const std::size_t sounds_before = sounds().size();
  ASSERT_TRUE(tap_slot("nails"));
  EXPECT_EQ(held("hammer_and_nails"), 1);
  EXPECT_EQ(held("hammer"), 0);
  EXPECT_EQ(held("nails"), 0);
  EXPECT_EQ(inventory()->Item_selected(), "none");
  const std::vector<std::string> all = sounds();
  EXPECT_THAT(std::vector<std::string>(all.begin() + static_cast<long>(sounds_before), all.end()),
              ElementsAre("key"))
      << "the recipe's sound, and no item sound for the second tap";
  close_inventory();

  // Talk to Alberto and pick the second choice on the choice panel.
  ASSERT_TRUE(verb("alberto", "talk"));
  ASSERT_TRUE(until([&] { return panel()->object().active_self(); }, 2000));
  EXPECT_EQ(shown_choices(), (std::vector<std::string>{"darkalb_a_1", "darkalb_c_1"}));
  voiced.clear();
  ASSERT_TRUE(tap(choice_line("darkalb_c_1")));
  settle();
  EXPECT_THAT(voiced, ElementsAre("darkalb_c_1", "darkalb_c_2"));
  EXPECT_FALSE(g().current_dialog_tree) << "the choice leads to the exit";
  EXPECT_FALSE(panel()->object().active_self());
  for (const platform::LogLine& l : log().lines())
    EXPECT_EQ(l.level, platform::LogLevel::info) << "no warning nor error: " << l.text;
}

}  // namespace
