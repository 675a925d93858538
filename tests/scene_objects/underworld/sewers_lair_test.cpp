// The sewers and Dark Alberto's lair in their shipped scenes, played by taps:
// the sewer water and the painted door, the lair's first visit in its six
// groups, Dark Alberto turning to the player, and his tree's menus by the state
// of the lava fall and the remote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/underworld/sewers/Interactable_darklair_door.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using strings = std::vector<std::string>;

// Plays the sewers and the lair by taps, or by placing the player directly, and reads back the
// lines voiced, the items held, the events and the hotspots' own fields. Progress is kept in
// events, so a later visit is tested by entering a scene with those events already set. A test
// that needs a second visit calls restart with the current configuration, then SetUp, then
// enter_scene, in that order. Objects are looked up again after a restart, since earlier pointers
// belong to the previous run.
class Sewers : public testkit::Chapter3SceneTest {};

TEST_F(Sewers, TheWaterFillsAGlassAndTheTowelCleansTheDoor) {
  enter_scene("sewers", {"cid_first_time_sewers"},
              {{"empty_glass_long", 1}, {"coconut", 1}, {"dish_towe", 1}});
  ASSERT_TRUE(use_item_on("empty_glass_long", "sewer_water"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("empty_glass_long"), 0);
  EXPECT_EQ(held("sewer_water_glass"), 1);
  // The whole voiced list is compared, which works because cid_first_time_sewers is seeded and
  // nothing has spoken before this tap.
  EXPECT_THAT(voiced, ElementsAre("sewer_water_item_glass"));

  auto* door = object("sewer_door")->get_component<game::Interactable_darklair_door>();
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("coconut", "sewer_door"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("sewer_door_noitem"));
  // The wrong item must leave the door shut as well as get the refusal line; the same door pointer
  // is read again after the towel.
  EXPECT_FALSE(door->is_door);
  at = voiced.size();
  ASSERT_TRUE(use_item_on("dish_towe", "sewer_door"));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(event("darklairopen"));
  EXPECT_TRUE(door->is_door);
  EXPECT_TRUE(object("sewer_door/clean")->get_component<platform::SpriteRenderer>()->enabled());
  EXPECT_THAT(voiced_since(at),
              ElementsAre("sewer_door_item_towel", "sewersdoor_item_dishtowel_end_1",
                          "sewersdoor_item_dishtowel_end_2", "sewersdoor_item_dishtowel_end_3"));
  ASSERT_TRUE(tap("sewer_door"));
  ASSERT_TRUE(
      until([&] { return run().scenes().active_scene_name() == "darkalberto_lair"; }, 2000));
}

TEST_F(Sewers, TheCleanedDoorIsADoorInLaterVisits) {
  // No towel is given and nothing is tapped, so is_door can only come from the seeded event as the
  // scene starts.
  enter_scene("sewers", {"cid_first_time_sewers", "darklairopen"});
  EXPECT_TRUE(object("sewer_door")->get_component<game::Interactable_darklair_door>()->is_door);
}

class Lair : public testkit::Chapter3SceneTest {};

TEST_F(Lair, TheFirstVisitSpeaksItsSixGroupsWithAlbertoTurning) {
  enter_scene("darkalberto_lair", {}, {}, "from_sewers");
  platform::Object* body = object("dark_alberto/body");
  std::vector<std::pair<std::string, float>> turns;
  ASSERT_TRUE(until(
      [&] {
        // Notes the body's scale the first time each line is seen. Repeated polls of the same line
        // and gaps with no line add nothing, so a turn has to be in place when its line is first
        // polled.
        const std::string line = current_line();
        if (!line.empty() && (turns.empty() || turns.back().first != line))
          turns.push_back({line, body->local_scale().x});
        // Without the event in this condition the wait could end before the cutscene had started,
        // when there is no director and input is free.
        return !g().current_cutscene_director && !game::root::Input_blocked() &&
               event("first_time_darklair");
      },
      20000));
  strings all;
  for (int i = 1; i <= 24; ++i) all.push_back("darkalb_fsttime_" + std::to_string(i));
  EXPECT_THAT(voiced, ElementsAreArray(all));
  // He looks left (scale 1) from group 3 (line 8), right from 12, left from 21;
  // the last group runs with no sequence, so he turns to the player again (on
  // his left).
  for (const auto& [line, scale] : turns) {
    const int n = std::stoi(line.substr(line.rfind('_') + 1));
    // The tests run from the highest line down: 22 gives 1, 15 gives -1, 9 gives 1, and 5 gives 0,
    // which stands for no expectation and is skipped below.
    const float want = n >= 21 ? 1 : n >= 12 ? -1 : n >= 8 ? 1 : 0;
    if (want != 0) {
      EXPECT_EQ(scale, want) << line;
    }
  }
  restart(run().config());
  // The framework calls SetUp only once per test, so it is called by hand to prepare the fixture
  // for the second visit.
  SetUp();
  enter_scene("darkalberto_lair", {"first_time_darklair"}, {}, "from_sewers");
  const platform::Vec3 spawn = object("from_sewers")->position();
  // These frames give a cutscene time to speak or move the player if it wrongly started again;
  // both are checked next.
  frames(30);
  EXPECT_TRUE(voiced.empty()) << "once per saved game";
  EXPECT_NEAR(player()->object().position().x, spawn.x, 0.01f);
}

TEST_F(Lair, AlbertoTurnsToFollowThePlayer) {
  enter_scene("darkalberto_lair", {"first_time_darklair"});
  platform::Object* body = object("dark_alberto/body");
  // The player is placed directly, without walking, and the two frames let the body react. The two
  // x values lie on either side of Alberto.
  player()->object().set_position({-4, -3, 0});
  frames(2);
  EXPECT_EQ(body->local_scale().x, 1) << "the player on his left";
  player()->object().set_position({5, -3, 0});
  frames(2);
  EXPECT_EQ(body->local_scale().x, -1);
}

TEST_F(Lair, HisTopicsFollowTheRemoteAndTheLavaFall) {
  struct Case {
    const char* name;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, int>> items;
    strings menu;
  };
  const strings common = {"darkalb_a_1", "darkalb_b_1", "darkalb_c_1", "darkalb_d_1"};
  // Puts the four shared topics first and the exit last, so a case lists only what differs. A tail
  // of darkalb_f_1 gives a, b, c, d, f and exit, in that order.
  auto with = [&](strings tail) {
    strings m = common;
    m.insert(m.end(), tail.begin(), tail.end());
    m.push_back("darkalb_exit_1");
    return m;
  };
  // Holding the remote replaces e with g, and having shown it turns g into gr. The open fall
  // leaves f alone, and seeing the jail turns f into fr.
  const std::vector<Case> cases = {
      {"nothing yet", {}, {}, with({"darkalb_e_1", "darkalb_f_1"})},
      {"the remote held", {}, {{"mod_remote", 1}}, with({"darkalb_f_1", "darkalb_g_1"})},
      {"the remote shown",
       {"darkalb_g_1"},
       {{"mod_remote", 1}},
       with({"darkalb_f_1", "darkalb_gr_1"})},
      {"the fall open", {"openlavafall"}, {}, with({"darkalb_f_1"})},
      {"the jail seen", {"openlavafall", "first_time_cave_jail"}, {}, with({"darkalb_fr_1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> events = c.events;
    // Added to each case so that the first visit's cutscene does not play in place of the talk.
    events.push_back("first_time_darklair");
    enter_scene("darkalberto_lair", events, c.items);
    ASSERT_TRUE(verb_on("dark_alberto", "talk"));
    ASSERT_TRUE(choices_shown());
    EXPECT_EQ(shown_choices(), c.menu);
    // Every case needs a fresh run, or the events and items of one would carry over into the next
    // menu.
    restart(run().config());
    SetUp();
  }
}

TEST_F(Lair, HisExplanationChangesTheChalkboardsLookLine) {
  enter_scene("darkalberto_lair", {"first_time_darklair"});
  auto* board = object("chalckboard")->get_component<game::Interactable_object>();
  ASSERT_TRUE(verb_on("dark_alberto", "talk"));
  ASSERT_TRUE(choose("darkalb_e_1"));
  // The menu coming back marks the end of his explanation, so the event and the look line are read
  // right after it.
  ASSERT_TRUE(choices_shown());
  EXPECT_TRUE(event("darlair_chalkboard"));
  EXPECT_EQ(board->look_dialog.front(), "chalckboard_exam_b") << "right after his lines";
  restart(run().config());
  SetUp();
  // The second visit has only the event and no talk, which shows that the new look line is
  // restored when the scene starts.
  enter_scene("darkalberto_lair", {"first_time_darklair", "darlair_chalkboard"});
  EXPECT_EQ(object("chalckboard")->get_component<game::Interactable_object>()->look_dialog.front(),
            "chalckboard_exam_b");
}

TEST_F(Lair, HisShelvesGiveTheNailsTheSnakeAndTheBook) {
  enter_scene("darkalberto_lair", {"first_time_darklair"});
  // Pairs each hotspot with the item it gives, since the two keys differ for the snake and the
  // book.
  for (const auto& [hotspot, item] : std::vector<std::pair<const char*, const char*>>{
           {"nails", "nails"}, {"snake_jar", "plush_snake"}, {"old_book", "ghost_book"}}) {
    SCOPED_TRACE(hotspot);
    ASSERT_TRUE(verb_on(hotspot, "grab"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(held(item), 1);
  }
  EXPECT_THAT(voiced, ::testing::IsSupersetOf({"nails_grab_2", "snake_jar_grab_2"}));
  const std::size_t at = voiced.size();
  ASSERT_TRUE(verb_on("nails", "grab"));
  ASSERT_TRUE(idle());
  // The shelf gives its nails once: a second grab gets only the refusal line.
  EXPECT_THAT(voiced_since(at), ElementsAre("nails_nograb"));
}

}  // namespace
