// The final act's three plays, each run by the executable from the final act's
// start save opened at the main menu: the main road of the act to the end
// screen and back to the main menu, the drum opened too soon and then won, and
// the demon slots filled. Each needs exit 0 and a clean log; their state traces
// show the scenes, the story's records in order, and every scripted sequence
// that started ended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/play_trace.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

const std::string kSource = MURKMOOR_SOURCE_DIR;

using chapter_play::in_order;
using chapter_play::Trace;

// Runs a play script in the real executable and hands back its trace; the tests differ only in the
// script and in what they look for in that trace.
class FinalActPlays : public ::testing::Test {
 protected:
  static Trace play(const std::string& script) {
    // The script's stem and the process id name the directory, so final_act_drum.txt run by
    // process 1234 uses final_act_drum_1234 and test processes running side by side don't share
    // files.
    const fs::path dir = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "plays" /
                         (fs::path(script).stem().string() + "_" + std::to_string(getpid()));
    Trace t = chapter_play::play(MURKMOOR_EXECUTABLE, dir, kSource + "/content/scripts/" + script,
                                 kSource + "/content/saves/final_act.gd");
    // The trace outlives the directory, so a failed check leaves no files of the play behind.
    fs::remove_all(dir);
    return t;
  }
  // Sequences may overlap and end in another order than they began, so both lists are sorted
  // before they are compared. Repeats count: a sequence started twice must also end twice.
  static void every_sequence_ends(const Trace& t) {
    std::vector<std::string> started = t.state("director start ");
    std::vector<std::string> ended = t.state("director end ");
    std::sort(started.begin(), started.end());
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(started, ended) << "a sequence left running";
    // Trees are matched by number only, not by name.
    std::vector<std::string> trees = t.state("tree start ");
    std::vector<std::string> trees_ended = t.state("tree end ");
    EXPECT_EQ(trees.size(), trees_ended.size());
  }
};

TEST_F(FinalActPlays, TheMainRoadGoesFromTheTitleCardToTheEndScreenAndBackToTheMenu) {
  const Trace t = play("final_act.txt");
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  EXPECT_THAT(chapter_play::others_lines_said_by_the_player(t), ::testing::IsEmpty());
  // The whole list must match, repeats included: the library and the laboratory are each entered
  // twice.
  EXPECT_THAT(t.of("scene"),
              ElementsAreArray({"launch", "splash_copyright", "main_menu", "part7_title",
                                "evilcastle", "tresure_room", "library", "laboratory", "library",
                                "laboratory", "vitro_ending", "tabern_ending", "basement_ending",
                                "arcade_ending", "main_menu"}));
  EXPECT_TRUE(in_order(
      t.state("event "),
      {"final_act_started", "rinobrokenstaff", "librarytresure_room", "laboratorylibrary",
       "vigochasefirsttime", "zbearritual1", "zbearritual2", "zbearritual3", "zombieghostritual",
       "bear_ghost_scared", "bear_ghost_scared removed", "ruby_on_laser", "laserison",
       "evilcastle_laser_ready", "scomputerjoke", "mutagen_with_ectoplasm", "game_won"}));
  // Order is not checked here and other item entries are allowed. Each entry gives the change and
  // then the amount held after it, so the ectoplasm is gained (held 1) and later used up (held 0).
  EXPECT_THAT(
      t.state("item "),
      IsSupersetOf({"rino_pic -1 (held 0)", "rino_love_letter -1 (held 0)", "item_ruby +1 (held 1)",
                    "gold_medal +1 (held 1)", "cat_hairball +1 (held 1)", "walnut_pie +1 (held 1)",
                    "ectoplasm +1 (held 1)", "ectoplasm -1 (held 0)"}));
  EXPECT_THAT(t.state("save "), ::testing::Contains("slot 0 scene laboratory (end)"));
  every_sequence_ends(t);
}

TEST_F(FinalActPlays, TheDrumOpenedTooSoonThrowsThePlayerOutThenWins) {
  const Trace t = play("final_act_drum.txt");
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  // The player is back in the library twice before the last visit to the laboratory leads to the
  // ending.
  EXPECT_TRUE(in_order(t.of("scene"), {"laboratory", "library", "laboratory", "library",
                                       "laboratory", "vitro_ending"}));
  EXPECT_TRUE(in_order(t.state("line "),
                       {"vigo_enter_lab_no_1 by cid", "vigo_enter_lab_no_4 by vigo",
                        "chiken_mutagen_drum_open by cid", "vigo_enter_lab_yes_2 by vigo"}));
  every_sequence_ends(t);
}

TEST_F(FinalActPlays, TheSlotsTakeTheirFiguresAndPlayTheRecordedMessage) {
  const Trace t = play("final_act_slots.txt");
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  EXPECT_TRUE(
      in_order(t.of("scene"), {"evilcastle", "tresure_room", "evilcastle", "cave_lavafall"}));
  EXPECT_TRUE(in_order(t.state("event "), {"rinobrokenstaff", "metal_horse", "slot_seahorse_fill",
                                           "slot_bear_fill", "slot_rat_fill"}));
  // The message is 29 lines, demon_slots_fill_1 to demon_slots_fill_29, expected in the order of
  // their numbers.
  std::vector<std::string> message;
  for (int i = 1; i <= 29; ++i) message.push_back("demon_slots_fill_" + std::to_string(i));
  std::vector<std::string> spoken;
  // A line entry reads "key by speaker"; cutting it at the first space leaves the key, so this
  // check does not depend on who speaks.
  for (const std::string& l : t.state("line ")) spoken.push_back(l.substr(0, l.find(' ')));
  EXPECT_TRUE(in_order(spoken, message));
  every_sequence_ends(t);
}

}  // namespace
