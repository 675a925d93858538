// The trapdoor release in the shipped hall, started by the lever once the
// machine is fixed: its lines and who says them, the pull timed 0.5 s before
// the line playing ends (Dan's first, or his second when the first is short),
// Dan trapped at the end of the pull and Cid out through the basement door.
// With the voice clips' lengths set here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "platform/animation/animator.h"
#include "story_cutscenes/scene_entry/Cutscene_Director_release_trapdoor.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class Release : public testkit::CastleTest {
 protected:
  const Strings fixed = {"cid_intro", "trapdoor_fixed", "open_cid_castle_basement_door",
                         "trapdoor_lever_first_use"};

  // What the scene did and when, from the use of the lever to the basement.
  struct Record {
    std::map<std::string, double> line_start;  // key -> game time
    double pull = -1;                          // the player's use animation starts
    double trapped = -1;
    double freed = -1;  // input free before the basement shows
    std::vector<std::pair<std::string, std::string>> speakers;
    bool left = false;
  };

  Record pull_the_lever() {
    Record r;
    EXPECT_TRUE(verb("hotspots/hall_castle_trapdoorlever", "grab"));
    platform::Animator* body = player()->body.get();
    const int grabs = body->count("set_trigger", "grab");
    until(
        [&] {
          const double now = run().time_exact();
          game::floating_text_manager* lines = g().text_manager.get();
          if (lines && lines->talking && !r.line_start.contains(current_line())) {
            r.line_start[current_line()] = now;
            auto* by = dynamic_cast<platform::Component*>(lines->conversation.front().actor.get());
            r.speakers.emplace_back(current_line(), by ? by->object().path() : "nobody");
          }
          if (r.pull < 0 && player() && player()->body &&
              player()->body->count("set_trigger", "grab") > grabs)
            r.pull = now;
          if (r.trapped < 0 && has_event("dan_trapped")) r.trapped = now;
          if (r.freed < 0 && r.pull >= 0 && !game::root::Input_blocked() &&
              run().scenes().active_scene_name() == "cid_hall")
            r.freed = now;
          r.left = run().scenes().active_scene_name() == "cid_basement";
          return r.left;
        },
        3000);
    return r;
  }
};

TEST_F(Release, CidCallsDanAnswersAndThePullComesHalfASecondBeforeDansFirstLineEnds) {
  voice("movie_trapdoor_dan_castle_2", 4.0f);
  enter("cid_hall", fixed);
  const Record r = pull_the_lever();
  EXPECT_TRUE(has_event("cid_trapdoor_ready"));
  using Said = std::pair<std::string, std::string>;
  EXPECT_THAT(r.speakers,
              ElementsAre(Said{"movie_trapdoor_dan_castle_1", "cid"},
                          Said{"movie_trapdoor_dan_castle_2", "directors/release_trapdoor"},
                          Said{"movie_trapdoor_dan_castle_3", "directors/release_trapdoor"}));
  const double line2 = r.line_start.at("movie_trapdoor_dan_castle_2");
  EXPECT_NEAR(r.pull - line2, 3.5, 0.05);
  EXPECT_GT(r.trapped, r.pull) << "recorded at the end of the pull";
  EXPECT_TRUE(r.left) << "out through the basement door";
  EXPECT_LT(r.freed, 0) << "input is never handed back on the way";
  EXPECT_EQ(g().player_spawn, "step_position_basement_doorway");
}

TEST_F(Release, WhenDansFirstLineIsShortThePullComesBeforeHisSecondEnds) {
  voice("movie_trapdoor_dan_castle_2", 0.6f);
  voice("movie_trapdoor_dan_castle_3", 4.0f);
  enter("cid_hall", fixed);
  const Record r = pull_the_lever();
  const double line3 = r.line_start.at("movie_trapdoor_dan_castle_3");
  EXPECT_NEAR(r.pull - line3, 3.5, 0.05);
  EXPECT_TRUE(r.left);
}

// Dan's last line ends after the pull but before Cid reaches the door: the
// scene stays current, so its end neither frees input nor drops the walk.
TEST_F(Release, ALastLineEndingOnTheWayToTheDoorLeavesCidGoing) {
  voice("movie_trapdoor_dan_castle_2", 4.0f);
  voice("movie_trapdoor_dan_castle_3", 0.4f);
  enter("cid_hall", fixed);
  const Record r = pull_the_lever();
  EXPECT_GT(r.line_start.at("movie_trapdoor_dan_castle_3") + 0.4, r.trapped)
      << "the case: the line outlasts the pull";
  EXPECT_TRUE(r.left);
  EXPECT_LT(r.freed, 0);
  EXPECT_TRUE(has_event("dan_trapped"));
}

TEST_F(Release, NoTapCutsItsLinesShort) {
  enter("cid_hall", fixed);
  ASSERT_TRUE(verb("hotspots/hall_castle_trapdoorlever", "grab"));
  for (const char* key : {"movie_trapdoor_dan_castle_1", "movie_trapdoor_dan_castle_2"}) {
    ASSERT_TRUE(until([&] { return current_line() == key; }, 2000));
    seconds(1);
    ASSERT_TRUE(tap("Main Camera/click_catcher"));
    frames(2);
    EXPECT_EQ(current_line(), key);
  }
}

// The pull's animation events reach the lever through the player's pending
// action; whatever clears it meanwhile, the pull restores it.
TEST_F(Release, ThePullReachesTheLeverEvenIfThePlayersPendingActionWasDropped) {
  enter("cid_hall", fixed);
  ASSERT_TRUE(verb("hotspots/hall_castle_trapdoorlever", "grab"));
  ASSERT_TRUE(until([&] { return current_line() == "movie_trapdoor_dan_castle_2"; }, 2000));
  player()->clean_character_actions();
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_basement"; }, 2000));
  EXPECT_TRUE(has_event("dan_trapped"));
}

// A game saved while the scene ran holds its event without Dan trapped: the
// lever then pulls for real at once instead of waking a scene that never starts.
TEST_F(Release, AGameSavedDuringTheSceneHasTheLeverPullForReal) {
  Strings events = fixed;
  events.push_back("cid_trapdoor_ready");
  enter("cid_hall", events);
  ASSERT_TRUE(verb("hotspots/hall_castle_trapdoorlever", "grab"));
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_basement"; }, 2000));
  EXPECT_TRUE(has_event("dan_trapped"));
  EXPECT_TRUE(voiced.empty()) << "the scene does not play again";
}

TEST_F(Release, WithoutTheMachineFixedItsObjectWakesToNothing) {
  enter("cid_hall", {"cid_intro"});
  object("directors/release_trapdoor")->set_active(true);
  frames(5);
  EXPECT_FALSE(has_event("cid_trapdoor_ready"));
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(game::root::Input_blocked());
}

}  // namespace
