// Both castle fronts of the shipped castle by taps: Dan as a teapot in the way
// (no item interests him), the trash can's two finds, the vent that answers
// with the wind, the mushrooms that grow with the fertilizer, and the door
// that stops being a way in once Vigo has the castle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/lines/floating_text_manager.h"
#include "platform/animation/animator.h"
#include "scene_objects/castle/Interactable_mushrooms.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// Both helpers look their object up on each call and keep no pointer, so they stay usable after
// another enter() in the same test.
class CastleFront : public testkit::CastleTest {
 protected:
  // Chapter I at the castle: the plan told, the Romeros gone by.
  const Strings after_the_prelude = {"cid_intro", "dan_trapped", "dan_explains_plan", "act1",
                                     "romeros_intro"};
  game::Interactable_mushrooms* mushrooms() {
    return hotspot<game::Interactable_mushrooms>("hotspots/frontcast_mushrooms");
  }
  // The animator sits on the hotspot's own object. The tests read its recorded "set_trigger"
  // calls: "go" when the mushrooms grow before the player, "load" when a scene is entered with
  // them already grown.
  platform::Animator* mushroom_body() {
    return object("hotspots/frontcast_mushrooms")->get_component<platform::Animator>();
  }
};

// Two entries in one test: the blocked front is emptied by play, then the open front is entered
// with only the event that such a find leaves behind.
TEST_F(CastleFront, DanWantsNoItemAndTheTrashCanGivesItsTwoFinds) {
  enter("cid_castle_front_blocked", {"cid_intro"}, {"soap"});
  ASSERT_TRUE(use_item("soap", "characters/dan_teapot"));
  settle();
  // voiced is compared as a whole, in order, so a line too many fails the check just like a
  // missing one.
  EXPECT_THAT(voiced, ElementsAre("dan_nouse_any_1", "dan_nouse_any_2"));
  EXPECT_EQ(held("soap"), 1);
  // The refused soap is put back before the trash can is tried, so that the next step is a plain
  // grab and not another use of an item.
  ASSERT_TRUE(put_back());

  voiced.clear();
  ASSERT_TRUE(act("front_props/frontcast_trashcan", "grab"));
  EXPECT_EQ(held("iron_rod"), 1);
  EXPECT_EQ(held("biology_book"), 1);
  EXPECT_THAT(voiced, ElementsAre("frontcast_trashcan_grab_1", "frontcast_trashcan_grab_2",
                                  "frontcast_trashcan_grab_3"));
  // Cleared so that the second grab is judged alone; otherwise the three lines of the first grab
  // would still stand before the refusal.
  voiced.clear();
  ASSERT_TRUE(act("front_props/frontcast_trashcan", "grab"));
  EXPECT_THAT(voiced, ElementsAre("frontcast_trashcan_nograb"));

  // Emptied at one front, empty at the other: both are the same trash can.
  Strings events = after_the_prelude;
  // "iron_rod", the first of the two finds, is the event that marks the can as emptied. No item is
  // passed to enter(), so the count of 0 for the book below shows that this grab gave nothing.
  events.push_back("iron_rod");
  enter("cid_castle_front", events);
  ASSERT_TRUE(act("front_props/frontcast_trashcan", "grab"));
  // There is no clear before this check although the grab at the other front left one such line,
  // so it relies on enter() starting with an empty voiced.
  EXPECT_THAT(voiced, ElementsAre("frontcast_trashcan_nograb"));
  EXPECT_EQ(held("biology_book"), 0);
}

// The keys alone cannot show who speaks, so the test notes the speaker of each line while the
// conversation is still running and compares the two lists afterwards.
TEST_F(CastleFront, TheWindAnswersThroughTheVent) {
  enter("cid_castle_front_blocked", {"cid_intro"});
  ASSERT_TRUE(verb("front_props/frontcast_vent", "talk"));
  std::vector<std::string> by;
  until(
      [&] {
        // Speakers are noted one per voiced line. With two lines voiced and one speaker noted, 1 <
        // 2 lets the second in; from then on 2 < 2 is false until the third line is voiced. The
        // null and empty checks must come first, because front() is read next.
        game::floating_text_manager* lines = g().text_manager.get();
        if (lines && lines->talking && !lines->conversation.empty() &&
            (by.size() < voiced.size())) {
          // An actor that is null or no component is noted as "nobody", which shows up in the
          // comparison below instead of stopping the run.
          auto* who = dynamic_cast<platform::Component*>(lines->conversation.front().actor.get());
          by.push_back(who ? who->object().path() : "nobody");
        }
        // Waiting also for the input to be free lets the whole exchange end. The result of until()
        // is not asserted: if the frames run out early, the two list comparisons report what is
        // lacking.
        return voiced.size() == 4 && !game::root::Input_blocked();
      },
      3000);
  EXPECT_THAT(voiced, ElementsAre("frontcast_vent_notalk_1", "frontcast_vent_notalk_2",
                                  "frontcast_vent_notalk_3", "frontcast_vent_notalk_4"));
  EXPECT_THAT(by, ElementsAre("cid", "front_props/frontcast_vent", "cid", "cid"));
}

TEST_F(CastleFront, TheFertilizerGrowsTheMushroomsAndTheirSporesArePickedOnce) {
  enter("cid_castle_front", after_the_prelude, {"mush_fertilizer"});
  ASSERT_TRUE(act("hotspots/frontcast_mushrooms", "look"));
  ASSERT_TRUE(act("hotspots/frontcast_mushrooms", "grab"));
  EXPECT_THAT(voiced, ElementsAre("frontcast_mushrooms_exam", "frontcast_mushrooms_nograb"));

  voiced.clear();
  ASSERT_TRUE(use_item("mush_fertilizer", "hotspots/frontcast_mushrooms"));
  settle();
  EXPECT_TRUE(has_event("mushfert"));
  // Unlike the soap that Dan refuses, the fertilizer is used up, and the event is what remembers
  // the growth from here on.
  EXPECT_EQ(held("mush_fertilizer"), 0);
  EXPECT_THAT(voiced,
              ElementsAre("frontcast_mushrooms_item_fert_1", "frontcast_mushrooms_item_fert_2"));
  EXPECT_EQ(mushroom_body()->count("set_trigger", "go"), 1);

  // Four actions give three lines, because the grab that yields the spores is silent: look gives
  // the grown text, grab gives the spores, look gives the plain text again, and grab gives the
  // grown refusal.
  voiced.clear();
  ASSERT_TRUE(act("hotspots/frontcast_mushrooms", "look"));
  ASSERT_TRUE(act("hotspots/frontcast_mushrooms", "grab"));
  EXPECT_EQ(held("mushroom_spores"), 1);
  ASSERT_TRUE(act("hotspots/frontcast_mushrooms", "look"));
  ASSERT_TRUE(act("hotspots/frontcast_mushrooms", "grab"));
  EXPECT_THAT(voiced, ElementsAre("frontcast_mushrooms_exam_grow", "frontcast_mushrooms_exam",
                                  "frontcast_mushrooms_nograb_grow"));
  EXPECT_EQ(held("mushroom_spores"), 1);
  EXPECT_TRUE(object("hotspots/frontcast_mushrooms")->active_self()) << "they stay";

  struct Case {
    const char* name;
    Strings events;
    Strings look;
    int loads;  // the grown state shown at once
  };
  // The "picked" case has both events, and the later one decides: the plain look returns and the
  // grown state is not loaded.
  const std::vector<Case> cases = {
      {"grown", {"mushfert"}, {"frontcast_mushrooms_exam_grow"}, 1},
      {"picked", {"mushfert", "mushroom_spores"}, {"frontcast_mushrooms_exam"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strings events = after_the_prelude;
    events.insert(events.end(), c.events.begin(), c.events.end());
    enter("cid_castle_front", events);
    EXPECT_EQ(mushrooms()->look_dialog, c.look);
    // The counts are absolute, so they need an animator that starts from zero at each entry: the 1
    // of the first case must not carry over into the 0 of the second.
    EXPECT_EQ(mushroom_body()->count("set_trigger", "load"), c.loads);
  }
}

TEST_F(CastleFront, TheDoorLeadsIntoTheHallUntilActTwo) {
  enter("cid_castle_front", after_the_prelude);
  // While the door is a way in, a bare tap is enough to go through. In the second half the same
  // door is given a chosen verb instead.
  ASSERT_TRUE(tap("front_props/frontcast_door"));
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_hall"; }, 2000));
  EXPECT_EQ(g().player_spawn, "step_position_hall_front_door");

  // In act 2 once Vigo's door scene is over (chapter I's closing, which plays
  // on the first entry in act 2).
  Strings events = after_the_prelude;
  // Both events are needed: with "act2" alone, the door scene would still be due on this entry and
  // would get in the way of the look.
  events.push_back("act2");
  events.push_back("vigo_front_door");
  enter("cid_castle_front", events);
  ASSERT_TRUE(act("front_props/frontcast_door", "look"));
  EXPECT_THAT(voiced, ElementsAre("frontcast_door_exam")) << "a tap opens the verb menu now";
  EXPECT_EQ(run().scenes().active_scene_name(), "cid_castle_front");
}

}  // namespace
