// Chapter II's play run by the executable from chapter II's start save: the
// demons, the dice, the cafe of the dead, the potion, the pig's chest and the
// chapter's end from the crypt to the second interlude's card. And chapter
// III's start save, made from the same play run in the test's own process and
// written by the game's save code (MURKMOOR_WRITE_SAVES=1 writes it again),
// kept equal to what the play records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/saves/save_file.h"
#include "in_process_play.h"
#include "support/card_arrival.h"
#include "support/chapter_save.h"
#include "support/play_trace.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

// Two plays of the same script from the same start save feed these tests, both made once before
// the first test. The executable's play is kept as a trace of scenes and state lines, the
// in-process play as an error text, the scene it ended in and the bytes of a save. The first four
// tests read only the trace: the places, the story's order, how it ends and who speaks. The last
// two turn to chapter III's start save: one takes it from the in-process bytes, the other rebuilds
// its contents by laying the trace over chapter II's start.
const fs::path kSource = MURKMOOR_SOURCE_DIR;

using chapter_play::held;
using chapter_play::in_order;

// Where the second interlude's card leads: its next scene, at its spawn point
// when it names one that the scene holds, else at the scene's origin.
chapter_play::Arrival card_arrival() {
  // The qualifier is needed: inside this function the bare name finds the function itself, which
  // takes no argument.
  return chapter_play::card_arrival("part5_title");
}

// GoogleTest builds a new fixture object for each test, so the results of the two plays live in
// static members. The tests only read them, which keeps each test independent of the ones before
// it.
class ChapterTwoPlay : public ::testing::Test {
 protected:
  // A play that goes wrong does not stop the suite here. Its exit code or error text is kept, and
  // each test first asserts on the one it depends on.
  static void SetUpTestSuite() {
    // The process id keeps test processes that run at the same time out of each other's files. Ids
    // come round again, so a directory left by a run that never reached its teardown is emptied
    // before use.
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("chapter2_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The two plays get a subdirectory each, "exe" here and "in_process" below, so neither finds
    // files the other wrote.
    trace_ = chapter_play::play(MURKMOOR_EXECUTABLE, dir_ / "exe",
                                (kSource / "content/scripts/chapter2.txt").string(),
                                (kSource / "content/saves/chapter2.gd").string());
    play_in_process();
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The play as the executable runs it, then the state it ends with saved as
  // chapter III's start, where the card leads.
  static void play_in_process() {
    const chapter_play::Arrival arrival = card_arrival();
    // The callback changes the record that gets saved, not the scene the play reports. That is why
    // the tests expect "part5_title" as the scene at the end and the arrival's scene inside the
    // save. It captures the arrival by reference, which is sound as long as it is called before
    // this function returns.
    const chapter_play::InProcessPlay played = chapter_play::play_in_process(
        dir_ / "in_process", kSource / "content/scripts/chapter2.txt",
        kSource / "content/saves/chapter2.gd", [&](platform::Run&, game::Game& g) {
          g.pantalla_actual = arrival.scene;
          g.char_position_x = arrival.x;
          g.char_position_y = arrival.y;
        });
    error_ = played.error;
    scene_at_end_ = played.scene_at_end;
    chapter_three_ = played.save;
  }

  static fs::path dir_;
  static chapter_play::Trace trace_;
  static std::string error_, scene_at_end_;
  static std::vector<std::uint8_t> chapter_three_;
};

// Static members that are not inline need one definition outside the class. They start empty and
// are filled by the suite's setup.
fs::path ChapterTwoPlay::dir_;
chapter_play::Trace ChapterTwoPlay::trace_;
std::string ChapterTwoPlay::error_;
std::string ChapterTwoPlay::scene_at_end_;
std::vector<std::uint8_t> ChapterTwoPlay::chapter_three_;

TEST_F(ChapterTwoPlay, RunsFromTheCastleFrontToTheSecondInterludesCard) {
  // Stops here when the run failed and shows what it printed, rather than burying the cause under
  // a long list of missing places.
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_EQ(trace_.err, "") << "no warnings or errors";
  const std::vector<std::string> scenes = trace_.of("scene");
  // A place the road comes back to is listed again (graveyard, cript, graveyard, cript,
  // graveyard). These are separate visits, so removing the repeats would weaken the check.
  EXPECT_TRUE(in_order(scenes, {"main_menu",
                                "cid_castle_front",
                                "town_alley",
                                "cid_castle_front",
                                "town_alley",
                                "tabern",
                                "graveyard",
                                "cript",
                                "tabern",
                                "town_front_tabern",
                                "mayor_office",
                                "graveyard",
                                "town_square",
                                "tabern",
                                "cript",
                                "graveyard",
                                "cript",
                                "graveyard",
                                "town_front_tabern",
                                "mayor_office",
                                "graveyard",
                                "graveyard_bottom",
                                "graveyard",
                                "cript",
                                "graveyard",
                                "town_front_tabern",
                                "cid_castle_front",
                                "cid_hall",
                                "cid_bedroom_vigo",
                                "part5_title"}));
  // A failed EXPECT above does not end the test, and back() on an empty list is undefined, hence
  // the ASSERT. The line after it adds what the order alone leaves open: no scene follows the
  // card.
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back(), "part5_title");
}

TEST_F(ChapterTwoPlay, TheStoryRecordsTheChainInItsOrder) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  // Other lines may stand between these: the mayor's lines checked further down come from the same
  // list and are not named here. An item line gives the change and then the count after it, so
  // hotdog_card goes +1 (held 1), -1 (held 0). The sausage is gained twice and reads held 1 both
  // times, not 2, so the first one must have been given up in between.
  EXPECT_TRUE(in_order(trace_.of("state"), {"event cid3demnames",
                                            "event cidgstuff",
                                            "item hotdog_card +1 (held 1)",
                                            "item hotdog_card -1 (held 0)",
                                            "event cidhotdogdemons",
                                            "event mushfert",
                                            "item mushroom_spores +1 (held 1)",
                                            "item sausage +1 (held 1)",
                                            "item town_alley_sugar_cubes +1 (held 1)",
                                            "item piece_of_bread +1 (held 1)",
                                            "event diceshortevent",
                                            "item dice +1 (held 1)",
                                            "event cidusesugarcubes",
                                            "item sausage +1 (held 1)",
                                            "event cidwindice",
                                            "item lot_of_money +1 (held 1)",
                                            "item few_gold_coins +1 (held 1)",
                                            "event cidpaygio",
                                            "event cidknowromerocript",
                                            "line hunters_cript_30 by foxy_alt",
                                            "event cidknowcafe",
                                            "item bowl_of_salt +1 (held 1)",
                                            "item glas_fernet +1 (held 1)",
                                            "event domingooutriver",
                                            "item piranha_scales +1 (held 1)",
                                            "item anti_guil_pills +1 (held 1)",
                                            "item grelk_tongue +1 (held 1)",
                                            "item tongue_sandwitch +1 (held 1)",
                                            "event vm_give_tomato",
                                            "item tomatoe +1 (held 1)",
                                            "item paper_boat +1 (held 1)",
                                            "event bobgiveboat",
                                            "event cidgivefishscales",
                                            "event cidgivepillsag",
                                            "event cidgivetomato",
                                            "event cidgivehat",
                                            "item cafe_muerte +1 (held 1)",
                                            "event cidcompcafe",
                                            "event walawake",
                                            "event graveyard_cafe_ligths",
                                            "item bone +1 (held 1)",
                                            "item bone -1 (held 0)",
                                            "event cidnoneedbones",
                                            "event green_lizard_appear",
                                            "item green_lizard_tail +1 (held 1)",
                                            "item purple_lizz_tail +1 (held 1)",
                                            "event flyinlove",
                                            "item fly_hair +1 (held 1)",
                                            "item worm_sufle +1 (held 1)",
                                            "event gsuflepig",
                                            "event gsandwitchpig",
                                            "event gfernetpig",
                                            "event chestgrave",
                                            "event pig_goes_away_graveyard",
                                            "event cid_give_pliz",
                                            "event cid_give_salt",
                                            "event cid_give_flyhair",
                                            "event mangfixedleg",
                                            "line rom_grave_4 by foxy_alt",
                                            "event ch2_end_movie",
                                            "line rom_were_7 by foxy_tabfront",
                                            "line cid_bed_vigo_31 by ch2_end_bedroom/dan_voice",
                                            "input free"}));
}

TEST_F(ChapterTwoPlay, LeavesNoDirectorRunningAndInputFreeAtTheEnd) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_TRUE(chapter_play::every_director_ends(trace_.of("state")))
      << "every story scene comes to its end";
  // Guards the back() below, which needs at least one line.
  ASSERT_FALSE(trace_.of("state").empty());
  // This asks more than the "input free" closing the chain above: here it must be the very last
  // state line, with nothing recorded after it.
  EXPECT_EQ(trace_.of("state").back(), "input free");
}

TEST_F(ChapterTwoPlay, EachLineThePlayerSaysIsThePlayersInTheTable) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  // The matcher is used instead of a plain empty() check because a failure then prints the
  // offending lines.
  EXPECT_THAT(chapter_play::others_lines_said_by_the_player(trace_), ::testing::IsEmpty());
  // The crowd shouts at the mayor from outside his window.
  EXPECT_TRUE(
      in_order(trace_.of("state"), {"line mayor_d_2 by window_crowd", "line mayor_d_3 by mayor",
                                    "line mayor_d_18 by window_crowd"}));
}

TEST_F(ChapterTwoPlay, ChapterThreesStartIsTheStateTheCardLeadsTo) {
  // Only the in-process play matters to this test, so it asserts on that play's error and not on
  // the executable's exit code.
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "part5_title");
  // An EXPECT, so that when the shipped file differs the test goes on to look inside the new bytes
  // and can show which fact changed.
  EXPECT_EQ(chapter_play::keep_save(kSource / "content/saves/chapter3.gd", chapter_three_), "");

  // The decoded list needs a name of its own: g below refers into it, and would dangle if the list
  // were a temporary.
  game::DecodedSaves saves = game::decode_save_list(chapter_three_);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  // The setup wrote this scene into the record before it was saved, so finding it here shows it
  // survived encoding and decoding.
  EXPECT_EQ(g.pantalla_actual, card_arrival().scene);
  EXPECT_FALSE(g.new_game);
  // The last two of these are recorded late in this very play, as the story's chain shows, so a
  // save taken too early would lack them.
  for (const char* e : {"act2", "cidescapesbase", "mangfixedleg", "ch2_end_movie"})
    EXPECT_TRUE(g.get_event(e)) << e;
  // The stake the dice gave back stays; the spores went to Betsy, the bone to
  // Jack, the fernet to the pig.
  EXPECT_EQ(held(g), (std::map<std::string, int>{{"biology_book", 1},
                                                 {"few_gold_coins", 1},
                                                 {"party_horn", 1},
                                                 {"sausage", 1},
                                                 {"screwdriver", 1}}))
      << "what chapter III carries on";
}

TEST_F(ChapterTwoPlay, ChapterThreesStartHoldsWhatThePlayRecorded) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  // Begins with what chapter II started from and adds what the executable recorded, without using
  // the in-process play. The shipped save is thus held against both plays.
  game::Game expected = chapter_play::slot0(kSource / "content/saves/chapter2.gd");
  chapter_play::apply_trace(expected, trace_);
  // Read from disk, so when the saves are being written again the test above has to come first, as
  // it does in order of declaration.
  const game::Game shipped = chapter_play::slot0(kSource / "content/saves/chapter3.gd");
  // ElementsAreArray compares position by position: the same events recorded in another order
  // fail.
  EXPECT_THAT(shipped.saved_events, ElementsAreArray(expected.saved_events));
  EXPECT_EQ(held(shipped), held(expected));
  // Compared with the card's arrival and not with the rebuilt record, because the trace ends on
  // the card itself. The step to the next scene is made by the setup's callback.
  EXPECT_EQ(shipped.pantalla_actual, card_arrival().scene);
}

}  // namespace
