// The hall of the shipped castle by taps: what can be taken and what it says,
// the trapdoor lever before the machine works and after Dan fell, the doors,
// and the kitchen door that answers in its own voice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/lines/floating_text_manager.h"
#include "platform/animation/animator.h"
#include "scene_objects/castle/Interactable_trapdoor_lever.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

class Hall : public testkit::CastleTest {};

// Each case enters the hall anew, so the counts of exactly 1 speak for this pick-up alone and not
// for those of earlier cases.
TEST_F(Hall, EachPickUpGivesItsItemsWithItsLinesAndThenRefuses) {
  struct Case {
    const char* hotspot;
    Strings items;
    Strings lines;
    Strings refusal;  // a second use; empty when the hotspot is gone
  };
  // An empty refusal stands for a hotspot that vanishes once taken, like the cane. The horn and
  // the drawers stay in place and must answer a second try.
  const std::vector<Case> cases = {
      {"hall_castle_cane", {"cane"}, {"hall_castle_cane_grab"}, {}},
      {"hall_castle_bycicle_chain", {"rusty_chain"}, {"hall_castle_bycicle_chain_grab"}, {}},
      {"hall_castle_bycicle_horn",
       {"bycicle_horn"},
       {"hall_castle_bycicle_horn_grab"},
       {"hall_castle_bycicle_horn_nograb"}},
      {"hall_castle_old_coat",
       {"old_coat", "multy_screwdriver_empty"},
       {"hall_castle_old_coat_grab_1", "hall_castle_old_coat_grab_2", "hall_castle_old_coat_grab_3",
        "hall_castle_old_coat_grab_4"},
       {}},
      {"hall_castle_drawers",
       {"screwdriver_bit"},
       {"hall_castle_drawers_grab_1", "hall_castle_drawers_grab_2"},
       {"hall_castle_drawers_nograb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hotspot);
    enter("cid_hall", {"cid_intro"});
    const std::string path = std::string("hotspots/") + c.hotspot;
    ASSERT_TRUE(act(path, "grab"));
    for (const std::string& item : c.items) EXPECT_EQ(held(item), 1) << item;
    // items.front() needs a list that is not empty. For the coat the event is "old_coat";
    // "multy_screwdriver_empty" is given too, but its event is not checked.
    EXPECT_TRUE(has_event(c.items.front())) << "the pick-up's event: its first item";
    EXPECT_THAT(voiced, ElementsAreArray(c.lines));
    if (c.refusal.empty()) {
      // The case ends here, because there is no longer an active hotspot on which a second grab
      // could be tried.
      EXPECT_FALSE(object(path)->active_self());
      continue;
    }
    voiced.clear();
    ASSERT_TRUE(act(path, "grab"));
    EXPECT_THAT(voiced, ElementsAreArray(c.refusal));
    for (const std::string& item : c.items) EXPECT_EQ(held(item), 1) << "no second " << item;
  }
}

// Two pulls in each of three states. The lines change with the story, while the movement of the
// lever and the absence of any cutscene are the same in all of them.
TEST_F(Hall, TheLeverSaysTheMachineIsBrokenUntilItIsFixedAndNothingOnceDanFell) {
  struct Case {
    const char* name;
    Strings events;
    Strings lines;  // of two pulls
    bool first_use_recorded;
  };
  // With no event, the first pull speaks its special line and records "trapdoor_lever_first_use",
  // so the second gets the ordinary one. With that event already set, both pulls give the ordinary
  // line. Once Dan is trapped, the pulls are silent and record nothing, though the machine is
  // fixed.
  const std::vector<Case> cases = {
      {"broken machine",
       {},
       {"hall_castle_trapdoorlever_first_use", "hall_castle_trapdoorlever_broken_use"},
       true},
      {"told Dan already",
       {"trapdoor_lever_first_use"},
       {"hall_castle_trapdoorlever_broken_use", "hall_castle_trapdoorlever_broken_use"},
       true},
      {"Dan trapped", {"trapdoor_fixed", "dan_trapped"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strings events = c.events;
    // Added to each case here so that the table lists only what sets the cases apart.
    events.push_back("cid_intro");
    enter("cid_hall", events);
    auto* lever = hotspot<game::Interactable_trapdoor_lever>("hotspots/hall_castle_trapdoorlever");
    // Taken after the entry and before the pulls, so that a trigger set while the scene was
    // loading is not counted as one of the two.
    const int pulls = lever->body->count("set_trigger", "go");
    ASSERT_TRUE(act("hotspots/hall_castle_trapdoorlever", "grab"));
    ASSERT_TRUE(act("hotspots/hall_castle_trapdoorlever", "grab"));
    // voiced is not cleared between the pulls, so the list holds the lines of both, in order.
    EXPECT_THAT(voiced, ElementsAreArray(c.lines));
    EXPECT_EQ(lever->body->count("set_trigger", "go") - pulls, 2) << "the lever moves each time";
    EXPECT_EQ(has_event("trapdoor_lever_first_use"), c.first_use_recorded);
    // Three signs that no cutscene was started: the director's object is still inactive, no
    // director is current, and the player can act. The last case matters most, since there the
    // machine is fixed and the drop must not play a second time.
    EXPECT_FALSE(object("directors/release_trapdoor")->active_self());
    EXPECT_FALSE(g().current_cutscene_director);
    EXPECT_FALSE(game::root::Input_blocked());
  }
}

// One door, two destinations: "dan_explains_plan" alone decides between them. The scene file holds
// the blocked front, and the open one takes its place once the event is set.
TEST_F(Hall, TheFrontDoorLeadsToDanUntilHeHasToldHisPlan) {
  for (bool told : {false, true}) {
    SCOPED_TRACE(told ? "told" : "not told");
    Strings events = {"cid_intro"};
    if (told) events.push_back("dan_explains_plan");
    enter("cid_hall", events);
    ASSERT_TRUE(tap("doors/hall_castle_front_door"));
    const std::string expected = told ? "cid_castle_front" : "cid_castle_front_blocked";
    ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == expected; }, 2000));
    // Both fronts are entered at a spawn point of the same name, so this check does not depend on
    // the case.
    EXPECT_EQ(g().player_spawn, "step_position_castle_front_door");
  }
}

// Covers the door locked, opened with the key, and entered again later.
TEST_F(Hall, TheBasementKeyOpensItsDoorForGood) {
  enter("cid_hall", {"cid_intro"}, {"basement_key"});
  ASSERT_TRUE(act("doors/hall_castle_basement_door", "grab"));
  EXPECT_THAT(voiced, ElementsAre("hall_castle_basement_door_nograb")) << "locked";
  ASSERT_TRUE(use_item("basement_key", "doors/hall_castle_basement_door"));
  settle();
  EXPECT_TRUE(has_event("open_cid_castle_basement_door"));
  EXPECT_EQ(held("basement_key"), 0);
  // The second entry gets the event but no key, so the door can be open only because of what the
  // event remembers. A plain tap now goes through, where the grab above got a refusal.
  enter("cid_hall", {"cid_intro", "open_cid_castle_basement_door"});
  ASSERT_TRUE(tap("doors/hall_castle_basement_door"));
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_basement"; }, 2000));
}

TEST_F(Hall, TheKitchenDoorAnswersInItsOwnVoice) {
  enter("cid_hall", {"cid_intro"});
  ASSERT_TRUE(verb("hotspots/hall_castle_kitchen_door", "talk"));
  // Each line's key with the object that says it.
  std::vector<std::pair<std::string, std::string>> said;
  // Runs until three lines have been noted and the input is free again. The result is not
  // asserted, because a timeout leaves the list short and the comparison below then shows which
  // line is lacking.
  until(
      [&] {
        game::floating_text_manager* lines = g().text_manager.get();
        if (lines && lines->talking && !lines->conversation.empty()) {
          const std::string key = lines->conversation.front().dialog;
          // A line stays at the front of the conversation for many frames, so it is noted only
          // when its key differs from the last one noted. The same key twice in a row would thus
          // count as one line.
          if (said.empty() || said.back().first != key) {
            auto* by = dynamic_cast<platform::Component*>(lines->conversation.front().actor.get());
            said.emplace_back(key, by ? by->object().path() : "nobody");
          }
        }
        return said.size() == 3 && !game::root::Input_blocked();
      },
      3000);
  using Said = std::pair<std::string, std::string>;
  // Key and speaker are compared as pairs, so the right lines in the wrong mouths fail as well:
  // the middle one belongs to the door, the other two to Cid.
  EXPECT_THAT(said, ElementsAre(Said{"hall_castle_kitchen_door_notalk_1", "cid"},
                                Said{"hall_castle_kitchen_door_notalk_2",
                                     "hotspots/hall_castle_kitchen_door"},
                                Said{"hall_castle_kitchen_door_notalk_3", "cid"}));
}

}  // namespace
