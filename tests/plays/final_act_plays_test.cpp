// The final act's three plays, each run by the executable from the final act's
// start save opened at the main menu: the main road of the act to the end
// screen and back to the main menu, the drum opened too soon and then won, and
// the demon slots filled. Each needs exit 0 and a clean log; their state traces
// show the scenes, the story's records in order, and every scripted sequence
// that started ended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

const std::string kSource = MURKMOOR_SOURCE_DIR;

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Trace {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;
  // What follows the time on each line of a kind ("scene", "state", ...).
  std::vector<std::string> of(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      const auto space = l.find(' ');
      if (l.compare(space + 1, kind.size() + 1, kind + " ") == 0)
        out.push_back(l.substr(space + kind.size() + 2));
    }
    return out;
  }
  // The state lines that start with `prefix`, without it.
  std::vector<std::string> state(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& s : of("state"))
      if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
    return out;
  }
  // Whether `wanted` occur in this order among `seen`.
  static bool in_order(const std::vector<std::string>& seen,
                       const std::vector<std::string>& wanted) {
    auto at = seen.begin();
    for (const std::string& w : wanted) {
      at = std::find(at, seen.end(), w);
      if (at == seen.end()) return false;
      ++at;
    }
    return true;
  }
};

class FinalActPlays : public ::testing::Test {
 protected:
  static Trace play(const std::string& script) {
    const fs::path dir = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "plays" /
                         (fs::path(script).stem().string() + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd =
        std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" + (dir / "data").string() +
        "' --config '" + (dir / "config").string() + "' --save-file '" + kSource +
        "/content/saves/final_act.gd' --script '" + kSource + "/content/scripts/" + script +
        "' --trace-state >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() +
        "' </dev/null";
    const int status = std::system(cmd.c_str());
    Trace t;
    t.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    t.err = read(dir / "err.txt");
    std::istringstream in(read(dir / "out.txt"));
    for (std::string l; std::getline(in, l);) t.lines.push_back(l);
    fs::remove_all(dir);
    return t;
  }
  static void every_sequence_ends(const Trace& t) {
    std::vector<std::string> started = t.state("director start ");
    std::vector<std::string> ended = t.state("director end ");
    std::sort(started.begin(), started.end());
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(started, ended) << "a sequence left running";
    std::vector<std::string> trees = t.state("tree start ");
    std::vector<std::string> trees_ended = t.state("tree end ");
    EXPECT_EQ(trees.size(), trees_ended.size());
  }
};

TEST_F(FinalActPlays, TheMainRoadGoesFromTheTitleCardToTheEndScreenAndBackToTheMenu) {
  const Trace t = play("final_act.txt");
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  EXPECT_THAT(t.of("scene"),
              ElementsAreArray({"launch", "splash_copyright", "main_menu", "part7_title",
                                "evilcastle", "tresure_room", "library", "laboratory", "library",
                                "laboratory", "vitro_ending", "tabern_ending", "basement_ending",
                                "arcade_ending", "main_menu"}));
  EXPECT_TRUE(Trace::in_order(
      t.state("event "),
      {"final_act_started", "rinobrokenstaff", "librarytresure_room", "laboratorylibrary",
       "vigochasefirsttime", "zbearritual1", "zbearritual2", "zbearritual3", "zombieghostritual",
       "bear_ghost_scared", "bear_ghost_scared removed", "ruby_on_laser", "laserison",
       "evilcastle_laser_ready", "scomputerjoke", "mutagen_with_ectoplasm", "game_won"}));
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
  EXPECT_TRUE(Trace::in_order(t.of("scene"), {"laboratory", "library", "laboratory", "library",
                                              "laboratory", "vitro_ending"}));
  EXPECT_TRUE(Trace::in_order(t.state("line "),
                              {"vigo_enter_lab_no_1 by cid", "vigo_enter_lab_no_4 by vigo",
                               "chiken_mutagen_drum_open by cid", "vigo_enter_lab_yes_2 by vigo"}));
  every_sequence_ends(t);
}

TEST_F(FinalActPlays, TheSlotsTakeTheirFiguresAndPlayTheRecordedMessage) {
  const Trace t = play("final_act_slots.txt");
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  EXPECT_TRUE(Trace::in_order(t.of("scene"),
                              {"evilcastle", "tresure_room", "evilcastle", "cave_lavafall"}));
  EXPECT_TRUE(Trace::in_order(
      t.state("event "),
      {"rinobrokenstaff", "metal_horse", "slot_seahorse_fill", "slot_bear_fill", "slot_rat_fill"}));
  std::vector<std::string> message;
  for (int i = 1; i <= 29; ++i) message.push_back("demon_slots_fill_" + std::to_string(i));
  std::vector<std::string> spoken;
  for (const std::string& l : t.state("line ")) spoken.push_back(l.substr(0, l.find(' ')));
  EXPECT_TRUE(Trace::in_order(spoken, message));
  every_sequence_ends(t);
}

}  // namespace
