// Dan's plan in the shipped basement, once he is trapped: "act1" recorded at
// the start (after the scene's own event), the 35 lines between Cid and Dan
// with Cid's walks between them, the candle, the anvil on Dan and its sound
// timed from the 25th line (a clip of 6 s set here), and the fade to the
// castle front. On a later visit Dan sleeps; before the trap he is not there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/saves/saveload_bh.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_system.h"
#include "support/castle_kit.h"
#include "support/tap_driver.h"

namespace {

using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

class Plan : public testkit::CastleTest {
 protected:
  // Dan is trapped but neither "dan_explains_plan" nor "act1" is there, so entering the basement
  // starts the scene.
  const Strings trapped = {"cid_intro", "trapdoor_fixed", "cid_trapdoor_ready", "dan_trapped"};
  platform::Animator* dan() {
    return object("characters/dan_trapped")->get_component<platform::Animator>();
  }
  // Gives null when the object is not found, so the recorder below can ask on every pass, even
  // while scenes change.
  platform::Animator* trap() {
    platform::Object* o = testkit::find_any(run(), "props/trap");
    return o ? o->get_component<platform::Animator>() : nullptr;
  }
};

TEST_F(Plan, DanTellsThePlanAndTheAnvilFallsAsHeWarnsOfIt) {
  // Set before the scene is entered, so that the length is known when the line starts. The three
  // moments are counted back from its end: 6 - 1 = 5.0 s, 6 - 0.5 = 5.5 s and 6 - 0.3 = 5.7 s
  // after it begins.
  voice("movie_dan_trapped_in_sotano_25", 6.0f);
  enter("cid_basement", trapped);
  ASSERT_TRUE(g().current_cutscene_director);
  const Strings& events = game::saveload_bh::get_currentGame().saved_events;
  // Gives the position of an event in the order of recording, or the end when it is missing. A
  // missing "dan_explains_plan" would thus fail the comparison below, as the end never comes
  // before "act1".
  const auto at = [&](const char* e) { return std::find(events.begin(), events.end(), e); };
  ASSERT_NE(at("act1"), events.end());
  EXPECT_LT(at("dan_explains_plan"), at("act1")) << "the scene's event first, then step 1's";
  EXPECT_TRUE(object("characters/dan_trapped")->active_self());

  // Who says each line, and when the 25th line's three moments come.
  std::vector<std::pair<int, char>> said;
  double line25 = -1, candle = -1, hit = -1, anvil = -1;
  int specials = 0;
  // A Ref can be tested after its object has gone with the scene, which the recorder relies on;
  // the last count read stays in specials.
  platform::Ref<platform::Animator> dan_body = dan();
  // Grabs triggered before the scene's candle are taken off, so only a later one sets the time.
  const int grabs = player()->body->count("set_trigger", "grab");
  std::size_t sounds = run().audio().plays().size();
  until(
      [&] {
        const double now = run().time_exact();
        game::floating_text_manager* lines = g().text_manager.get();
        const std::string key = current_line();
        if (lines && lines->talking && key.starts_with("movie_dan_trapped_in_sotano_")) {
          // The prefix is 28 characters long, so "movie_dan_trapped_in_sotano_25" leaves "25".
          const int n = std::stoi(key.substr(28));
          // A line stays up for many passes and is recorded only when its number differs from the
          // last one. A line shown again after another would be recorded twice and fail the list.
          if (said.empty() || said.back().first != n) {
            auto* by = dynamic_cast<platform::Component*>(lines->conversation.front().actor.get());
            // Everyone but Dan counts as 'C', a line without a known actor included.
            said.emplace_back(n, by && by->object().name() == "dan_trapped" ? 'D' : 'C');
            if (n == 25) line25 = now;
          }
        }
        // The candle and the anvil keep the time of the first pass that sees them. Times are
        // therefore exact only to a frame, which the tolerance of 0.05 s allows for.
        if (candle < 0 && player()->body->count("set_trigger", "grab") > grabs) candle = now;
        if (hit < 0 && trap() && trap()->count("set_trigger", "go") > 0) hit = now;
        if (dan_body) specials = dan_body->count("set_trigger", "special");
        for (; sounds < run().audio().plays().size(); ++sounds)
          if (run().audio().plays()[sounds].clip == "anvil") anvil = now;
        return run().scenes().active_scene_name() == "cid_castle_front";
      },
      20000);
  const std::string speakers = "CDCCDDDCCCDCDDDDDDDDDCCCDCCCCCCCCCC";
  std::vector<std::pair<int, char>> expected;
  for (int n = 1; n <= 35; ++n) expected.emplace_back(n, speakers[static_cast<std::size_t>(n - 1)]);
  EXPECT_THAT(said, ElementsAreArray(expected));
  EXPECT_NEAR(candle - line25, 5.0, 0.05) << "the candle 1 s before the line ends";
  EXPECT_NEAR(hit - line25, 5.5, 0.05) << "the anvil 0.5 s before";
  EXPECT_NEAR(anvil - line25, 5.7, 0.05) << "its sound 0.3 s before";
  EXPECT_EQ(specials, 1) << "Dan is hit once";
  EXPECT_EQ(run().scenes().active_scene_name(), "cid_castle_front");
  EXPECT_EQ(g().player_spawn, "step_position_cid_castle_hall_basement");
}

TEST_F(Plan, TheWarningCannotBeSkippedAndASkippedLastLineGoesOnAtOnce) {
  enter("cid_basement", trapped);
  ASSERT_TRUE(until([&] { return current_line() == "movie_dan_trapped_in_sotano_25"; }, 20000));
  // The tap comes while the line is well under way, and two frames later the same line must still
  // be up.
  seconds(1);
  ASSERT_TRUE(tap("Main Camera/click_catcher"));
  frames(2);
  EXPECT_EQ(current_line(), "movie_dan_trapped_in_sotano_25");
  // The lines in between run their course untouched, so the second tap meets only the last one.
  ASSERT_TRUE(until([&] { return current_line() == "movie_dan_trapped_in_sotano_35"; }, 20000));
  seconds(0.5f);
  ASSERT_TRUE(tap("Main Camera/click_catcher"));
  frames(3);
  // The spawn point serves as the sign that the last step has run, because it can be read at once
  // while the change of scene takes longer.
  EXPECT_EQ(g().player_spawn, "step_position_cid_castle_hall_basement")
      << "the last line skipped, the last step follows at once";
  EXPECT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_castle_front"; }, 600));
}

TEST_F(Plan, DanIsOnlyThereOnceTrappedAndSleepsAfterHisPlan) {
  struct Case {
    const char* name;
    Strings events;
    bool dan_shown, plays, sleeps;
  };
  // Dan is hidden before the trap and asleep after the plan, and the scene plays in neither case.
  // Its playing is covered by the tests above.
  const std::vector<Case> cases = {
      {"before the trap", {"cid_intro", "trapdoor_fixed"}, false, false, false},
      {"the plan told",
       {"cid_intro", "dan_trapped", "dan_explains_plan", "act1"},
       true,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter("cid_basement", c.events);
    EXPECT_EQ(object("characters/dan_trapped")->active_self(), c.dan_shown);
    EXPECT_EQ(static_cast<bool>(g().current_cutscene_director), c.plays);
    // Reads the animator even in the case where Dan is hidden. The exact count also catches a
    // sleep trigger that is set twice.
    EXPECT_EQ(dan()->count("set_trigger", "sleep"), c.sleeps ? 1 : 0);
    // With no scene running, the player must have control as soon as the room is entered.
    EXPECT_FALSE(game::root::Input_blocked());
    EXPECT_TRUE(voiced.empty());
  }
}

}  // namespace
