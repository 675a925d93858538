// Interlude II and chapter III played end to end: content/scripts/chapter3.txt
// from content/saves/chapter3.gd, by taps, to the final act's title card. The
// story's state trace shows the places, the events and the items in the
// chain's order, and every sequence that starts also ends. The final act's
// start save made from the same play: final_act_start_test.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/play_trace.h"

namespace {

namespace fs = std::filesystem;

// The executable plays the chapter once, before the first test, and the trace it leaves is shared
// by the four tests. One compares the whole road of places, one looks for the chain's steps among
// the state lines, one checks the speakers, and one counts starts against ends and looks at the
// last input line. They read the trace through a const accessor and first assert that the run
// exited with code 0, so none of them judges a play that broke off.
const fs::path kSource = MURKMOOR_SOURCE_DIR;

using Played = chapter_play::Trace;

// The trace is held by a static pointer, since each test gets a fixture object of its own. The
// suite's setup creates it and the teardown deletes it, so play() may only be called between the
// two.
class Chapter3Play : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name separates test processes running side by side.
    const fs::path dir = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
                         ("chapter3_" + std::to_string(getpid()));
    // The namespace has to be written out: inside the class, plain play would find the member
    // function below, which takes no arguments.
    played_ = new Played(chapter_play::play(MURKMOOR_EXECUTABLE, dir,
                                            (kSource / "content/scripts/chapter3.txt").string(),
                                            (kSource / "content/saves/chapter3.gd").string()));
  }
  static void TearDownTestSuite() {
    delete played_;
    // Cleared so that no pointer to the deleted trace is left if the suite is set up again in the
    // same process.
    played_ = nullptr;
  }
  const Played& play() const { return *played_; }

  static Played* played_;
};

Played* Chapter3Play::played_ = nullptr;

TEST_F(Chapter3Play, PlaysFromDansHouseToTheFinalActsCard) {
  ASSERT_EQ(play().code, 0) << play().err;
  EXPECT_EQ(play().err, "") << "no warning and no failed expectation";
  std::vector<std::string> scenes;
  // Only neighbours that are equal are merged: lavafall, lavafall, cave_lavafall becomes lavafall,
  // cave_lavafall. A later return to the market, with other places between, still counts as a new
  // visit.
  for (const std::string& s : play().of("scene"))
    if (scenes.empty() || scenes.back() != s) scenes.push_back(s);
  // The places in the order the chain visits them (the mended bridge reloads
  // the lava fall, counted once).
  std::istringstream names(
      "dan_house part6_title demonworld_portal map_infra market sewers market map_infra "
      "evilcastle map_infra dragon_contento map_infra market map_infra beach map_infra sewers "
      "market map_infra beach map_infra sewers darkalberto_lair sewers market map_infra "
      "demonworld_portal map_infra market map_infra lavafall cave_lavafall cave_jail "
      "cave_lavafall lavafall cave_lavafall cave_jail part7_title");
  // The stream splits the names at white space, so each piece of the literal but the last must end
  // in a space; without it map_infra and evilcastle would join into one name. The braces still
  // build a range here, since stream iterators do not convert to strings.
  const std::vector<std::string> road{std::istream_iterator<std::string>(names),
                                      std::istream_iterator<std::string>()};
  // Scenes before the first dan_house are left out of the comparison. If it never appears, the
  // range is empty and the check below fails without reading past the end.
  const auto from = std::find(scenes.begin(), scenes.end(), "dan_house");
  // The lists must be equal in full, so a detour, a skipped place or a scene after the card fails.
  EXPECT_EQ(std::vector<std::string>(from, scenes.end()), road);
}

TEST_F(Chapter3Play, EachLineThePlayerSaysIsThePlayersInTheTable) {
  ASSERT_EQ(play().code, 0) << play().err;
  EXPECT_TRUE(chapter_play::others_lines_said_by_the_player(play()).empty());
}

TEST_F(Chapter3Play, RecordsTheChainsEventsAndItemsInOrder) {
  ASSERT_EQ(play().code, 0) << play().err;
  // Kept in one local list because the iterators below must all belong to the same container.
  const std::vector<std::string> state = play().of("state");
  // Each of these, in this order, among the rest.
  const std::vector<std::string> chain = {"event cid_enter_dan_house",
                                          "event delamorte",
                                          "event sabado",
                                          "event terminal_number_reset",
                                          "event cid_know_pass",
                                          "event act3",
                                          "event cid_enters_underworld",
                                          "item potasium_deton +1 (held 1)",
                                          "event marketwagonpush",
                                          "item rino_pic +1 (held 1)",
                                          "item glue_rino_pic +1 (held 1)",
                                          "item rino_pic +1 (held 1)",
                                          "item evil_juice_bottle +1 (held 1)",
                                          "item disc_coupon +1 (held 1)",
                                          "item card +1 (held 1)",
                                          "item dead_wild_boar_hair +1 (held 1)",
                                          "item letter +1 (held 1)",
                                          "event cid_give_wlockID",
                                          "item lucky_cat +1 (held 1)",
                                          "event impcard",
                                          "item coockie_vanil +1 (held 1)",
                                          "event cid_has_freedrinks",
                                          "item diamond +1 (held 3)",
                                          "event out_of_dimonds",
                                          "item dish_towe +1 (held 1)",
                                          "event beto_gets_hurt",
                                          "item hammer +1 (held 1)",
                                          "event cid_give_discount",
                                          "event cid_buy_VHS",
                                          "item vhs +1 (held 1)",
                                          "item remote +1 (held 1)",
                                          "event headphones_off",
                                          "item radio +1 (held 1)",
                                          "item mod_remote +1 (held 1)",
                                          "item rum +1 (held 1)",
                                          "event event_coconut",
                                          "item coconut +1 (held 1)",
                                          "event crabruber",
                                          "item crab +1 (held 1)",
                                          "item sewer_water_glass +1 (held 1)",
                                          "event fishbarf",
                                          "item dead_fish +1 (held 1)",
                                          "event darklairopen",
                                          "event first_time_darklair",
                                          "item nails +1 (held 1)",
                                          "item plush_snake +1 (held 1)",
                                          "item ghost_book +1 (held 1)",
                                          "event cid_know_ghost_ritual",
                                          "event cid_awakes_explorer_ghost",
                                          "event ghostly_scared",
                                          "item gost_ecto +1 (held 1)",
                                          "item vudu_bear +1 (held 1)",
                                          "event openlavafall",
                                          "item hammer_and_nails +1 (held 1)",
                                          "event bridge_fixed",
                                          "event lavacaveswitch",
                                          "event lavacavermapbreak",
                                          "event first_time_cave_jail",
                                          "event mang_throws_rat",
                                          "item dead_rat +1 (held 1)",
                                          "item carbonised_rat +1 (held 1)",
                                          "item potasium_deton_ruber_juice +1 (held 1)",
                                          "item vhs -1 (held 0)"};
  auto at = state.begin();
  for (const std::string& step : chain) {
    // The search starts just after the last match, so a repeated step needs a line of its own: the
    // second "item rino_pic +1 (held 1)" has to come after glue_rino_pic. Lines between steps are
    // passed over, such as the diamonds gained before the one that reads held 3.
    auto found = std::find(at, state.end(), step);
    // Must stop the test: found + 1 on the end iterator is undefined. A step that happened before
    // its turn also ends here, because the search never looks back.
    ASSERT_NE(found, state.end()) << "'" << step << "' is missing, or comes too early";
    at = found + 1;
  }
}

TEST_F(Chapter3Play, LeavesNoSequenceRunningAndGivesInputBack) {
  ASSERT_EQ(play().code, 0) << play().err;
  // Starts minus ends for each sequence, so one that runs several times is fine as long as each
  // start is matched.
  std::map<std::string, int> running;
  for (const std::string& l : play().of("state")) {
    for (const char* kind : {"director ", "tree "}) {
      // The kind stays in the key, so a director and a tree of the same name are counted apart.
      const std::string k = kind;
      // rfind from position 0 is a test for a prefix. The 6 is the length of "start " and the 4
      // below that of "end ": in "director start x" the name begins at 9 + 6 = 15, giving the key
      // "director x", the same key that "director end x" gives with 9 + 4 = 13.
      if (l.rfind(k + "start ", 0) == 0) ++running[k + l.substr(k.size() + 6)];
      if (l.rfind(k + "end ", 0) == 0) --running[k + l.substr(k.size() + 4)];
    }
  }
  // A count of 1 is a sequence still running, and -1 an end without a start; both fail, with the
  // sequence named.
  for (const auto& [what, count] : running) EXPECT_EQ(count, 0) << what;
  const std::vector<std::string> state = play().of("state");
  // Searches from the back for the last input line. Unlike chapter II's check, other state lines
  // may follow it.
  const auto last_input = std::find_if(
      state.rbegin(), state.rend(), [](const std::string& l) { return l.rfind("input ", 0) == 0; });
  // A trace with no input line would leave nothing to dereference below.
  ASSERT_NE(last_input, state.rend());
  EXPECT_EQ(*last_input, "input free");
}

}  // namespace
