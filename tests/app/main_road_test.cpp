// The main road of the shipped game, end to end: the documented script plays a
// new game from the splash to the bedroom after the first title card, which
// saves the slot; a second run loads that slot from the main menu. That save is
// the prelude's start (content/saves/prelude.gd).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/saves/save_file.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::string kSource = MURKMOOR_SOURCE_DIR;
const std::string kPeer = std::string(MURKMOOR_BINARY_DIR) + "/nrbf_peer/Assembly-CSharp.exe";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Trace {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;

  // What follows the time on each line of a kind ("scene", "sound", ...).
  std::vector<std::string> of(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      auto space = l.find(' ');
      if (l.compare(space + 1, kind.size() + 1, kind + " ") == 0)
        out.push_back(l.substr(space + kind.size() + 2));
    }
    return out;
  }
};

class MainRoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One folder per process: the test runner may run these cases in parallel.
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("main_road_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Both runs share one device: the second finds what the first saved.
    new_game_ = play(kSource + "/content/scripts/main_road.txt");
    std::ofstream(dir_ / "load.txt") << "at 5\n"
                                        "expect scene main_menu\n"
                                        "tap slot0          # now holding the game\n"
                                        "wait until idle\n"
                                        "expect scene cid_bedroom\n"
                                        "expect event cid_intro\n";
    // A save as the chapter plays ship them: copied from the first run's device.
    fs::copy_file(dir_ / "data" / "quillMere_murkmoorKeep_.gd", dir_ / "chapter.gd");
    chapter_time_ = fs::last_write_time(dir_ / "chapter.gd");
    loaded_ = play((dir_ / "load.txt").string());
    from_save_ = play((dir_ / "load.txt").string(), "fresh",
                      "--save-file '" + (dir_ / "chapter.gd").string() + "'");
  }

  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Runs on the device `device` (its data and config folders inside dir_).
  static Trace play(const std::string& script, const std::string& device = "",
                    const std::string& extra = "") {
    const fs::path data = dir_ / device / "data";
    const fs::path config = dir_ / device / "config";
    std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" + data.string() +
                      "' --config '" + config.string() + "' --script '" + script + "' " + extra +
                      " >'" + (dir_ / "out.txt").string() + "' 2>'" + (dir_ / "err.txt").string() +
                      "' </dev/null";
    int status = std::system(cmd.c_str());
    Trace t;
    t.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    t.err = read(dir_ / "err.txt");
    std::istringstream in(read(dir_ / "out.txt"));
    for (std::string l; std::getline(in, l);) t.lines.push_back(l);
    return t;
  }

  static fs::path dir_;
  static Trace new_game_, loaded_, from_save_;
  static fs::file_time_type chapter_time_;
};

fs::path MainRoad::dir_;
Trace MainRoad::new_game_;
Trace MainRoad::loaded_;
Trace MainRoad::from_save_;
fs::file_time_type MainRoad::chapter_time_;

TEST_F(MainRoad, NewGameGoesFromTheSplashToTheBedroomAfterTheFirstCard) {
  ASSERT_EQ(new_game_.code, 0) << new_game_.err;
  EXPECT_EQ(new_game_.err, "") << "no warnings or errors on the road";
  EXPECT_THAT(new_game_.of("scene"),
              ElementsAreArray({"launch", "splash_copyright", "main_menu", "difficulty",
                                "Intro_movie", "cid_bedroom", "part1_title", "cid_bedroom"}));
  EXPECT_THAT(new_game_.of("text"), Contains("slot0/action: NEW GAME"));
}

// No voice clip ships, so no line plays a sound and the lines keep the timing
// of lines without a voice: each narrator line 0.5 s after the last, each
// spoken line of the opening on screen for 5 s.
TEST_F(MainRoad, WithoutVoicesTheNarrationFollowsItselfAndEachLineShowsFiveSeconds) {
  for (const std::string& s : new_game_.of("sound"))
    EXPECT_EQ(s.find("intro_movie_"), std::string::npos) << "a voice played: " << s;

  std::vector<double> narrated;
  std::map<std::string, double> shown_since;
  int spoken = 0;
  for (const std::string& l : new_game_.lines) {
    double t = std::stod(l);
    std::string what = l.substr(l.find(' ') + 1);
    if (what.starts_with("text canvas/subtitles: ") && what.size() > 24) narrated.push_back(t);
    if (!what.starts_with("text game_ui/lines/")) continue;
    std::string rest = what.substr(5);
    if (rest.starts_with("game_ui/lines/txt_mouse")) continue;  // the pointer's label
    if (rest.ends_with(" (cleared)")) {
      std::string path = rest.substr(0, rest.size() - 10);
      ASSERT_TRUE(shown_since.contains(path)) << l;
      EXPECT_NEAR(t - shown_since[path], 5.0, 0.05) << l;
      shown_since.erase(path);
      ++spoken;
    } else {
      shown_since[rest.substr(0, rest.find(':'))] = t;
    }
  }
  ASSERT_EQ(narrated.size(), 16u);
  for (std::size_t i = 1; i < narrated.size(); ++i)
    EXPECT_NEAR(narrated[i] - narrated[i - 1], 0.5, 0.02) << "narrator line " << i + 1;
  EXPECT_EQ(spoken, 29) << "the opening's lines";
  // The subtitle is cleared after the last narrator line.
  EXPECT_THAT(new_game_.of("text"), Contains("canvas/subtitles (cleared)"));
}

TEST_F(MainRoad, TheFirstCardShowsThePreludeAndPlaysTheTitleMusic) {
  std::vector<std::string> texts = new_game_.of("text");
  EXPECT_THAT(texts, Contains("canvas/title: Prelude"));
  EXPECT_THAT(texts, Contains("canvas/subtitle: Chores"));
  EXPECT_THAT(new_game_.of("sound"), Contains("music_title on sound_manager"));
}

TEST_F(MainRoad, OnlyTheSceneAfterTheCardSavesAndTheReferenceRuntimeReadsTheFile) {
  std::vector<std::string> files = new_game_.of("file");
  ASSERT_EQ(files.size(), 2u) << ::testing::PrintToString(files);
  EXPECT_THAT(files[0], HasSubstr("wrote /quillMere_murkmoorKeep_.gd"));
  EXPECT_THAT(files[1], HasSubstr("wrote /snapshot_0"));
  // Written after the last scene change, in the scene after the card.
  std::string last_scene;
  for (const std::string& l : new_game_.lines) {
    if (l.find(" scene ") != std::string::npos) last_scene = l;
    if (l.find(" file wrote /quillMere") != std::string::npos) break;
  }
  EXPECT_THAT(last_scene, HasSubstr("scene cid_bedroom"));

  std::string png = read(dir_ / "data" / "snapshot_0");
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  ASSERT_TRUE(fs::exists(kPeer)) << "the reference peer is missing (build nrbf_peer)";
  std::string command = "mono '" + kPeer + "' read '" +
                        (dir_ / "data" / "quillMere_murkmoorKeep_.gd").string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
  }
  EXPECT_THAT(output, HasSubstr("_size = i32 6"));
  EXPECT_THAT(output, HasSubstr("pantalla_actual = str \"cid_bedroom\""));
  EXPECT_THAT(output, HasSubstr("str \"cid_intro\""));
  EXPECT_THAT(output, HasSubstr("new_game = bool false"));
}

// The prelude's play starts from the road's end save as it ships; a run of the
// road makes it again, byte for byte (MURKMOOR_WRITE_SAVES=1 writes it instead).
TEST_F(MainRoad, TheRoadsEndSaveIsThePreludesStart) {
  ASSERT_EQ(new_game_.code, 0) << new_game_.err;
  const std::string made = read(dir_ / "chapter.gd");
  const fs::path shipped = fs::path(kSource) / "content" / "saves" / "prelude.gd";
  if (std::getenv("MURKMOOR_WRITE_SAVES")) std::ofstream(shipped, std::ios::binary) << made;
  EXPECT_EQ(read(shipped), made) << "content/saves/prelude.gd is not the road's end save; "
                                    "MURKMOOR_WRITE_SAVES=1 writes it again";

  const std::vector<std::uint8_t> bytes(made.begin(), made.end());
  game::DecodedSaves saves = game::decode_save_list(bytes);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& slot = saves.games->at(0);
  EXPECT_EQ(slot.pantalla_actual, "cid_bedroom");
  EXPECT_THAT(slot.saved_events, ElementsAreArray({"cid_intro"}));
  EXPECT_TRUE(slot.inventory.empty());
  // By the bed, where the card's spawn point puts the player.
  EXPECT_FLOAT_EQ(slot.char_position_x, -3.4f);
  EXPECT_FLOAT_EQ(slot.char_position_y, -2.7f);
  EXPECT_FALSE(slot.new_game);
}

TEST_F(MainRoad, ASecondRunLoadsTheSlotAndResumesInTheSavedScene) {
  ASSERT_EQ(loaded_.code, 0) << loaded_.err;
  EXPECT_EQ(loaded_.err, "");
  EXPECT_THAT(loaded_.of("scene"),
              ElementsAreArray({"launch", "splash_copyright", "main_menu", "cid_bedroom"}));
  std::vector<std::string> texts = loaded_.of("text");
  EXPECT_THAT(texts, Contains("slot0/action: LOAD GAME"));
  EXPECT_THAT(texts, Contains(::testing::StartsWith("slot0/date: Time played 0:0")));
  EXPECT_THAT(texts, Contains("slot1/action: NEW GAME"));
  // Nothing changed since the save: the automatic save writes nothing.
  EXPECT_TRUE(loaded_.of("file").empty()) << ::testing::PrintToString(loaded_.of("file"));
}

TEST_F(MainRoad, ASaveFileGivenAtStartIsOpenedFromTheMenuAndNeverWritten) {
  ASSERT_EQ(from_save_.code, 0) << from_save_.err;
  EXPECT_EQ(from_save_.err, "");
  EXPECT_THAT(from_save_.of("scene"),
              ElementsAreArray({"launch", "splash_copyright", "main_menu", "cid_bedroom"}));
  EXPECT_THAT(from_save_.of("text"), Contains("slot0/action: LOAD GAME"));
  // The copy is the device's save file now; the given file is as it was.
  EXPECT_EQ(read(dir_ / "fresh" / "data" / "quillMere_murkmoorKeep_.gd"),
            read(dir_ / "chapter.gd"));
  EXPECT_EQ(fs::last_write_time(dir_ / "chapter.gd"), chapter_time_);
}

TEST_F(MainRoad, ASaveFileIsNotCopiedOverAnotherSaveNorReadWhenItIsNoFile) {
  // The first device holds its own, changed save by now.
  std::ofstream(dir_ / "other.gd") << "another game";
  struct Case {
    std::string save_file;
    std::string message;
  };
  const std::vector<Case> cases = {
      {(dir_ / "other.gd").string(),
       "the data folder " + (dir_ / "data").string() + " already holds another save file"},
      {(dir_ / "missing.gd").string(), "cannot open the file"},
      {dir_.string(), "is a folder, not a file"},
      {"/dev/zero", "is not a regular file"},
  };
  const std::string before = read(dir_ / "data" / "quillMere_murkmoorKeep_.gd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save_file);
    Trace t = play((dir_ / "load.txt").string(), "", "--save-file '" + c.save_file + "'");
    EXPECT_EQ(t.code, 2);
    EXPECT_THAT(t.err, HasSubstr("murkmoor: save file " + c.save_file + ": " + c.message));
    EXPECT_TRUE(t.lines.empty());
  }
  EXPECT_EQ(read(dir_ / "data" / "quillMere_murkmoorKeep_.gd"), before);
}

TEST_F(MainRoad, AWrongExpectationStopsTheRoadWithExitStatusFour) {
  std::ofstream(dir_ / "wrong.txt") << "at 5\n"
                                       "expect scene difficulty  # still the main menu\n"
                                       "tap slot0\n";
  Trace t = play((dir_ / "wrong.txt").string(), "wrong");
  EXPECT_EQ(t.code, 4);
  EXPECT_THAT(t.err, HasSubstr("wrong.txt: line 2: expect scene difficulty: the scene is "
                               "'main_menu'"));
  EXPECT_THAT(t.of("scene"), ElementsAreArray({"launch", "splash_copyright", "main_menu"}));
}

TEST_F(MainRoad, ATapOnTheMenuBeforeTheTitleMakesWaySaysWhatTakesThePress) {
  std::ofstream(dir_ / "early.txt") << "at 3.5\n"
                                       "tap slot0\n";
  Trace t = play((dir_ / "early.txt").string(), "early");
  EXPECT_EQ(t.code, 4);
  EXPECT_THAT(t.err, HasSubstr("early.txt: line 2: tap slot0: the press at (510, 648) reaches "
                               "'title' in front of 'slot0'"));
}

}  // namespace
