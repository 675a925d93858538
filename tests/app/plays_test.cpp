// Plays that name what they tap, on a room made for them (tests/app/plays): each
// command turned into a player's taps through the router, the story's state
// trace, and a command or expectation that finds something else stopping the
// play with exit status 4 and what it found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Serves twice: as the content folder given to the executable, and as the place where the room's
// own script, scripts/room.txt, is found.
const std::string kRoom = std::string(MURKMOOR_SOURCE_DIR) + "/tests/app/plays";

// Reads a whole file as text. A file that can't be opened gives an empty string, not an error, so
// a test has to look at the exit code before it trusts an empty text.
std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What one run left behind: its exit status, all of stderr as one text, and stdout cut into lines.
// A trace line is a time, a kind and the rest, parted by spaces, and both filters below rely on
// that layout.
struct Result {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;
  // The lines of one kind, without their times.
  std::vector<std::string> of(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      // The first space ends the time. In "0.783 sound key on TempAudio" it is at 5, so the kind
      // is compared from 6 and the result is "sound key on TempAudio". The kind stays in the
      // returned line, so expected lines must carry it too.
      const auto space = l.find(' ');
      // The space added after the kind makes it match as a whole word, not as the start of a
      // longer one.
      if (l.compare(space + 1, kind.size() + 1, kind + " ") == 0)
        out.push_back(l.substr(space + 1));
    }
    return out;
  }
  // Unlike of(), this keeps the times, so comparing its result with another run also compares when
  // things happened.
  std::vector<std::string> without(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find(" " + kind + " ") == std::string::npos) out.push_back(l);
    return out;
  }
};

class Plays : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests run side by side in separate processes don't wipe
  // each other's files. It is emptied first because an aborted run never reaches TearDown.
  void SetUp() override {
    dir_ =
        fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
        ("plays_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plays a script on the room, each run on a device of its own.
  Result play(const std::string& script_path, const std::string& extra = "") {
    // The counter moves on with each run (run0, run1, ...), so no run finds the data or config of
    // the one before it.
    const fs::path run_dir = dir_ / ("run" + std::to_string(runs_++));
    // The folder has to exist before the command runs: the shell opens out.txt and err.txt in it
    // before it starts the program.
    fs::create_directories(run_dir);
    // Paths are in single quotes so that spaces survive the shell; they must not hold a single
    // quote themselves. The extra arguments are left unquoted, so the shell can split several of
    // them.
    const std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --content '" + kRoom +
                            "' --data '" + (run_dir / "data").string() + "' --config '" +
                            (run_dir / "config").string() + "' --script '" + script_path + "' " +
                            extra + " >'" + (run_dir / "out.txt").string() + "' 2>'" +
                            (run_dir / "err.txt").string() + "' </dev/null";
    // Blocks until the program has ended, so both output files are complete when they are read
    // below.
    const int status = std::system(cmd.c_str());
    Result r;
    // system() returns a wait status, not the exit code, so it has to be unpacked. An end by
    // signal becomes -1, which no real exit status (0 to 255) can equal.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = read(run_dir / "err.txt");
    std::istringstream in(read(run_dir / "out.txt"));
    for (std::string l; std::getline(in, l);) r.lines.push_back(l);
    return r;
  }
  Result play_text(const std::string& text, const std::string& extra = "") {
    // play() raises the counter only later, so script0.txt belongs to run0.
    const fs::path script = dir_ / ("script" + std::to_string(runs_) + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(script) << text;
    return play(script.string(), extra);
  }

  fs::path dir_;
  int runs_ = 0;
};

TEST_F(Plays, TheRoomPlayTapsEveryNamedCommandThroughAndMeetsItsExpectations) {
  const Result r = play(kRoom + "/scripts/room.txt");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> sounds = r.of("sound");
  // Paging to the tools turns a page; the hammer and the nails combine with the
  // key sound; the board takes the result and gives a plank.
  EXPECT_THAT(sounds, ::testing::Contains("sound book_page on TempAudio"));
  EXPECT_GE(std::count(sounds.begin(), sounds.end(), "sound key on TempAudio"), 2);
  EXPECT_THAT(r.of("state"), ::testing::IsEmpty()) << "no state trace unless asked";
}

TEST_F(Plays, TheStateTraceAddsWhatTheStoryRecordsAndChangesNothingElse) {
  const Result plain = play(kRoom + "/scripts/room.txt");
  const Result traced = play(kRoom + "/scripts/room.txt", "--trace-state");
  ASSERT_EQ(traced.code, 0) << traced.err;
  EXPECT_EQ(traced.without("state"), plain.lines) << "the play runs the same";
  const std::vector<std::string> state = traced.of("state");
  // In order, among the rest.
  const std::vector<std::string> expected = {
      "state input blocked",
      "state line cant_look by cid",
      "state input free",
      "state item feather +1 (held 1)",
      "state event feather",
      "state item hammer +1 (held 1)",
      "state item nails +1 (held 1)",
      "state item hammer_and_nails +1 (held 1)",
      "state item nails -1 (held 0)",
      "state item hammer -1 (held 0)",
      "state item hammer_and_nails -1 (held 0)",
      "state item plank +1 (held 1)",
      "state event plank",
      "state tree start Dialog_tree on gio",
      "state input blocked",
      "state line Test question by cid",
      "state line Goodbye by cid",
      "state line Goodbye by gio",
      "state tree end Dialog_tree on gio",
      "state input free",
  };
  // Looks for the expected lines as a subsequence: others may stand between them, but each search
  // starts after the last match. "state input blocked" is listed twice and so must occur twice.
  auto at = state.begin();
  for (const std::string& line : expected) {
    at = std::find(at, state.end(), line);
    // Has to stop the test here, since stepping past end() below would be undefined.
    ASSERT_NE(at, state.end()) << "missing, or out of order: " << line << "\n"
                               << ::testing::PrintToString(state);
    ++at;
  }
}

TEST_F(Plays, ACommandThatFindsSomethingElseStopsThePlayWithWhatItFound) {
  struct Case {
    std::string script;  // after the room is idle
    std::string message;
  };
  const std::string room = "wait until idle\n";
  const std::vector<Case> cases = {
      {"tap nowhere\n", "line 2: tap nowhere: no object 'nowhere' in the scene 'room'"},
      {"tap ghost\n", "line 2: tap ghost: 'ghost' is inactive"},
      {"tap crate\n",
       "line 2: tap crate: the press at (798, 648) reaches 'cover' in front of "
       "'crate'"},
      {"tap cid/body\n", "'cid/body' has no collider or interface rectangle to tap"},
      {"look lamp\ntap lamp\n",
       "line 3: tap lamp: input is blocked: a line is about to show ('cant_look'): the press at "
       "(528, 648) reaches the click catcher 'Main Camera/click_catcher', not 'lamp'"},
      {"look cover\n", "line 2: look cover: 'cover' is not a hotspot: a tap opens no verb menu"},
      {"use hammer on board\n",
       "line 2: use hammer on board: 'hammer' is not held (nothing is held)"},
      {"use shelf\nwait until idle\ncombine hammer with feather\n",
       "line 4: combine hammer with feather: 'hammer' is not held (held: feather, clam_ink, crab, "
       "coconut, bone)"},
      {"use shelf\nwait until idle\nlook lamp\nuse bone on board\n",
       "line 5: use bone on board: the inventory panel 'ui_anchor/inventory' is switched off "
       "(input is blocked"},
      {"talk gio\nchoose Nope\n",
       "line 3: choose Nope: no shown choice has the key 'Nope' (shown: Goodbye, Test question)"},
      {"choose Goodbye\n", "line 2: choose Goodbye: no conversation is running"},
      {"skip\n", "line 2: skip: no line showed within 30 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The state trace must be on here: without it there are no state lines at all, and the check
    // that the hammer was not taken would pass whatever happened.
    const Result r = play_text(room + c.script + "use toolbox\n", "--trace-state");
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.message));
    // The message above may match anywhere in stderr; this one pins how stderr begins, so nothing
    // may be printed ahead of the script error.
    EXPECT_THAT(r.err, ::testing::StartsWith("murkmoor: script "));
    // The play stopped there: the toolbox after the failed line was never used.
    EXPECT_THAT(r.of("state"), Not(::testing::Contains("state item hammer +1 (held 1)")));
  }
}

TEST_F(Plays, AFailedExpectationSaysWhatWasFound) {
  struct Case {
    std::string script;
    std::string message;
  };
  const std::string room = "wait until idle\nuse shelf\nwait until idle\n";  // lines 1-3
  const std::vector<Case> cases = {
      {"expect scene hall\n", "line 4: expect scene hall: the scene is 'room'"},
      {"expect event bone\n",
       "line 4: expect event bone: 'bone' is not recorded (recorded: feather)"},
      {"expect no event feather\n", "line 4: expect no event feather: 'feather' is recorded"},
      {"expect item plank\n",
       "line 4: expect item plank: 'plank' is not held (held: feather, clam_ink, crab, coconut, "
       "bone)"},
      {"expect item bone 2\n", "line 4: expect item bone 2: 1 of 'bone' are held, not 2"},
      {"expect no item crab\n", "line 4: expect no item crab: 'crab' is held (1)"},
      {"expect line cant_look\n",
       "line 4: expect line cant_look: 'cant_look' was not spoken in this play (nothing was "
       "spoken)"},
      {"look lamp\nwait until idle\nexpect line cant_look\nexpect line cant_look\n",
       "line 7: expect line cant_look: 'cant_look' was not spoken since the line the previous "
       "expect line found (nothing was spoken)"},
      {"look lamp\nexpect input free\n",
       "line 5: expect input free: input is blocked: a line is about to show ('cant_look')"},
      {"expect save 0\n", "line 4: expect save 0: slot 0 was not saved in this play (no save)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Result r = play_text(room + c.script);
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.message));
  }
}

}  // namespace
