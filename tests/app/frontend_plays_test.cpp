// The front end's plays, end to end: the options menu in the castle bedroom on
// the desktop edition, from the prelude's save (and a second run on the same
// device finding what was kept), a desktop run that earns an achievement and
// reports it to Steam, and the voice-line checking screen over a few test
// voices. The voices are test content (tests/app/frontend_content), added to a
// copy of the shipped content.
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
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kSource = MURKMOOR_SOURCE_DIR;

// A file that cannot be opened reads as an empty string, so a missing trace or preference file
// shows up only in the checks on its text.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Trace {
  // Stays -1 unless the command exited by itself, so a crash cannot pass for an exit code.
  int code = -1;
  std::string err;
  std::vector<std::string> lines;  // without their times

  // The space after the kind is part of the match, so a longer word that begins with it is not
  // taken. With "scene", the line "scene main_menu" gives "main_menu".
  std::vector<std::string> of(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind(kind + " ", 0) == 0) out.push_back(l.substr(kind.size() + 1));
    return out;
  }
  // Where a line starting with `text` is, from `from` on; lines.size() when none.
  std::size_t find(const std::string& text, std::size_t from = 0) const {
    // The line at `from` itself counts, so a caller looking for a later match passes its index
    // plus one.
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind(text, 0) == 0) return i;
    return lines.size();
  }
  bool has(const std::string& text) const { return find(text) < lines.size(); }
};

class FrontendPlays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes that run side by side out of each other's folders.
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("frontend_plays_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(kSource + "/content", dir_ / "content", fs::copy_options::recursive);
    // Laid over the first copy. Without overwrite_existing, a test file that has the name of a
    // shipped one would make the copy throw.
    fs::copy(kSource + "/tests/app/frontend_content", dir_ / "content",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Runs on the device `device` (its own data and config folders).
  static Trace play(const std::string& device, const std::string& args,
                    const std::string& content = (dir_ / "content").string()) {
    // Both files are written anew by each run, while the device's data and config folders stay,
    // which is how a second run finds what the first one kept.
    const fs::path out = dir_ / (device + ".out");
    const fs::path err = dir_ / (device + ".err");
    // The paths are quoted here, but `args` goes to the shell as it stands so that it can hold
    // several switches; callers quote the paths inside it themselves.
    const std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --content '" + content +
                            "' --data '" + (dir_ / device / "data").string() + "' --config '" +
                            (dir_ / device / "config").string() + "' --trace-state " + args +
                            " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    Trace t;
    t.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    t.err = read(err);
    std::istringstream in(read(out));
    // Cuts each line after its first space, so "3.2 scene main_menu" is kept as "scene main_menu".
    // A line without a space is kept whole, because npos + 1 wraps to 0.
    for (std::string l; std::getline(in, l);) t.lines.push_back(l.substr(l.find(' ') + 1));
    return t;
  }
  // Comes back already quoted for the shell, ready to be put into the `args` of play().
  static std::string script(const std::string& name) {
    return "'" + kSource + "/content/scripts/" + name + "'";
  }
  // The unnamed stream closes at the end of its statement, so the text is on disk before a run is
  // given the path.
  static fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }

  static fs::path dir_;
};

fs::path FrontendPlays::dir_;

// Begins with the kind "text", so it is matched against whole trace lines with find() and has(),
// not against what of() returns.
constexpr const char* kPanel = "text Main Camera/options_panel/";

TEST_F(FrontendPlays, TheOptionsMenuInAStorySceneChangesWhatThePlayerSeesAndHears) {
  const std::string shipped = kSource + "/content";
  const Trace t = play("options",
                       "--trace --desktop --save-file '" + shipped +
                           "/saves/prelude.gd' --script " + script("options.txt"),
                       shipped);
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  EXPECT_THAT(t.of("scene"), ElementsAre("launch", "splash_copyright", "main_menu", "cid_bedroom"));

  // One panel for the two presses of the escape key.
  const std::size_t opened = t.find(std::string(kPanel) + "title: OPTIONS");
  const std::size_t closed = t.find(std::string(kPanel) + "title (hidden)");
  // A title that never opened gives lines.size(), which cannot be less than `closed`, so this also
  // proves that the panel came up.
  ASSERT_LT(opened, closed);
  // When no second panel opens, the search gives lines.size(), which is still greater than the
  // index of a line that was found.
  EXPECT_GT(t.find(std::string(kPanel) + "title: OPTIONS", opened + 1), t.find("state line"))
      << "no second panel before the first line";
  // The video page, in the order of the taps.
  std::size_t at = opened;
  for (const std::string& step : {
           std::string(kPanel) + "video/resolution/text: 1920 x 1080 @ 60Hz",
           std::string(kPanel) + "video/resolution/text: 1280 x 720 @ 60Hz",
           std::string(kPanel) + "video/apply/label: APPLY",
           std::string(kPanel) + "video/apply/label (hidden)",
           std::string("log info: fullscreen: False"),
           std::string(kPanel) + "video/windowed/indicator: X",
           std::string(kPanel) + "video/vsync/indicator (hidden)",
           std::string(kPanel) + "gameplay/subtitles/indicator (hidden)",
       }) {
    // Each search begins at the previous match, which checks the order as well as the presence. A
    // step that is missing gives lines.size() and one that comes after the panel closes gives a
    // later index; neither is below `closed`.
    const std::size_t next = t.find(step, at);
    ASSERT_LT(next, closed) << "missing or out of order: " << step;
    at = next;
  }

  // The first look: spoken without its text.
  const std::size_t first_line = t.find("state line cama_dorm_castle_exam by cid");
  const std::size_t first_free = t.find("state input free", first_line);
  // Covers both searches: had the spoken line not come, the second search would have started at
  // the end and given lines.size() too.
  ASSERT_LT(first_free, t.lines.size());
  for (std::size_t i = first_line; i < first_free; ++i)
    EXPECT_THAT(t.lines[i], Not(StartsWith("text game_ui/lines/txt_player: "))) << i;
  // The second: in Russian, with the panel's labels before it.
  const std::size_t russian = t.find(std::string(kPanel) + "title: НАСТРОЙКИ");
  // Starts from the end of the first look, since both looks trace the same line and a search from
  // the top would find the first again.
  const std::size_t second_line = t.find("state line cama_dorm_castle_exam by cid", first_free);
  ASSERT_LT(russian, second_line);
  // The text has to be the very next trace line. at() throws when there is none, which fails the
  // test instead of reading past the end.
  EXPECT_EQ(t.lines.at(second_line + 1),
            "text game_ui/lines/txt_player: Моя кровать. В форме гроба, как все лучшие кровати.");

  // The back button kept them all; the resolution and full screen are never stored.
  const std::string prefs = read(dir_ / "options" / "config" / "preferences.txt");
  EXPECT_THAT(prefs, HasSubstr("i vsync 0\n"));
  // The panel hid this mark before the first look, but the last choice is the one stored, and the
  // second look shows its text again.
  EXPECT_THAT(prefs, HasSubstr("i subtitles 1\n"));
  EXPECT_THAT(prefs, HasSubstr("i text_language 1\n"));

  // A second run on the same device, into its kept game: the stored ones come
  // back, the display's choices do not.
  const fs::path again = write("options_again.txt",
                               "at 5\n"
                               "tap slot0\n"
                               "wait until idle\n"
                               "expect scene cid_bedroom\n"
                               "key escape\n"
                               "wait 0.5\n");
  // No --save-file this time: slot 0 has to hold the game that the first run left in the device's
  // data folder.
  const Trace second = play("options", "--desktop --script '" + again.string() + "'", shipped);
  ASSERT_EQ(second.code, 0) << second.err;
  // Has to hold for the two absence checks below to mean anything, since a panel that never opened
  // would show no marks either.
  EXPECT_TRUE(second.has(std::string(kPanel) + "title: НАСТРОЙКИ"));
  EXPECT_TRUE(second.has(std::string(kPanel) + "video/resolution/text: 1920 x 1080 @ 60Hz"));
  EXPECT_FALSE(second.has(std::string(kPanel) + "video/vsync/indicator: X")) << "still off";
  EXPECT_FALSE(second.has(std::string(kPanel) + "video/windowed/indicator: X"))
      << "full screen again";
}

TEST_F(FrontendPlays, ADesktopRunReportsTheAchievementItEarns) {
  const Trace t =
      play("desktop", "--trace --desktop --script " + script("desktop_achievement.txt"));
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  // Lists the Steam calls in full and in order, so an extra or repeated call fails as well.
  EXPECT_THAT(t.of("steam"),
              ElementsAre("clear_achievement test_id", "clear_achievement test_achiev_stat_10",
                          "clear_achievement test_achiev_stat_20", "set_achievement StartGame",
                          "store_stats"));
  // The clears as the first scene starts; the achievement as the card shows.
  EXPECT_LT(t.find("steam clear_achievement test_id"), t.find("scene splash_copyright"));
  const std::size_t card = t.find("scene part1_title");
  const std::size_t set = t.find("steam set_achievement StartGame");
  EXPECT_LT(card, set);
  // The three lines must be neighbours: with the set at index 200, the store is at 201 and the log
  // line at 202. As the search runs from the top, an earlier store fails too.
  EXPECT_EQ(t.find("steam store_stats"), set + 1);
  EXPECT_EQ(t.find("log info: achievement: StartGame"), set + 2);
  // The card leads back to the bedroom.
  ASSERT_FALSE(t.of("scene").empty());
  EXPECT_EQ(t.of("scene").back(), "cid_bedroom");
}

TEST_F(FrontendPlays, TheTouchBuildPlaysTheSameRoadWithoutAStore) {
  // Plays the same script as the desktop test and differs from it only in the missing --desktop.
  const Trace t = play("touch", "--trace --script " + script("desktop_achievement.txt"));
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "") << "no refused Steam call: the touch build has no listener";
  EXPECT_THAT(t.of("steam"), IsEmpty());
  EXPECT_TRUE(t.has("log info: achievement: StartGame")) << "the record still counts";
}

TEST_F(FrontendPlays, TheVoiceScreenBrowsesSearchesAndChecksTheClips) {
  const Trace t = play("voices", "--scene dialog_check --script " + script("dialog_check.txt"));
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.err, "");
  EXPECT_THAT(t.of("scene"), ElementsAre("launch", "dialog_check"));
  // 13 is the length of "screen/line: ", so "screen/line: (cred_2)cid: Programming" is kept as
  // "(cred_2)cid: Programming". The two lengths further down, 16 and 14, cut off their prefixes in
  // the same way.
  std::vector<std::string> shown;
  for (const std::string& l : t.of("text"))
    if (l.rfind("screen/line: ", 0) == 0) shown.push_back(l.substr(13));
  EXPECT_THAT(shown, ElementsAre("(none)t: ", "(cred_1)cid: A murkmoor production",
                                 "(cred_2)cid: Programming", "(cred_1)cid: A murkmoor production",
                                 "(none)t: ", "(opt_options)cid: OPTIONS"));
  EXPECT_THAT(t.of("sound"), Contains("opt_options on TempAudio")) << "its voice played";

  std::vector<std::string> results, counts;
  for (const std::string& l : t.of("text")) {
    if (l.rfind("screen/results: ", 0) == 0) results.push_back(l.substr(16));
    if (l.rfind("screen/count: ", 0) == 0) counts.push_back(l.substr(14));
  }
  EXPECT_THAT(counts, ElementsAre("2", "4912"));
  // Stops the test here if a search gave no list, because both entries are indexed below.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0],
            "opt_video#cid#VIDEO\\nintro_movie_1#cid#Another beautiful, gloomy night in "
            "Murkmoor.\\n")
      << "the player's keys with a clip in voice_test/";
  EXPECT_THAT(results[1], StartsWith("none#t#\\nintro_movie_narrator_1#t#"))
      << "the whole table in its order, id_1 left out: it has its clip";
  // The escaped line break before the key and the # after it make the whole key match, so "id_1"
  // is not found inside "id_10".
  for (const char* voiced : {"\\nopt_options#", "\\nopt_video#", "\\nid_1#"})
    EXPECT_THAT(results[1], Not(HasSubstr(voiced))) << "a key with a clip in voice/";
  const std::vector<std::string> texts = t.of("text");
  EXPECT_EQ(texts.back(), "screen/status: Already searched the whole list!");
}

TEST_F(FrontendPlays, TheVoiceScreenIsReachedOnlyThroughTheDevelopmentEntry) {
  // Every shipped file that names the screen: the screen itself, and the options
  // panel's entry, which only the development switch shows.
  std::vector<std::string> naming;
  for (const auto& entry : fs::recursive_directory_iterator(kSource + "/content")) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = read(entry.path());
    // The quotes belong to the search, so a longer name that merely contains this one does not
    // count.
    if (text.find("\"dialog_check\"") == std::string::npos) continue;
    naming.push_back(fs::relative(entry.path(), kSource + "/content").string());
    if (entry.path().filename() == "options_panel.json") {
      const std::size_t entry_at = text.find("\"name\": \"dialog_check\"");
      ASSERT_NE(entry_at, std::string::npos);
      EXPECT_NE(text.find("development_only", entry_at), std::string::npos);
      // The switch must stand between the entry's name and its scene. One that belongs to a later
      // entry would come after "scene_name" and fail here.
      EXPECT_LT(text.find("development_only", entry_at), text.find("\"scene_name\"", entry_at));
    }
  }
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(naming.begin(), naming.end());
  EXPECT_THAT(naming, ElementsAre("resources/templates/options_panel.json"));
}

TEST_F(FrontendPlays, RunSwitchesAndTypingRefuseWhatCannotBe) {
  const Trace unknown = play("switches", "--scene nowhere");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_THAT(unknown.err, HasSubstr("--scene nowhere: the content has no such scene"));
  // The quotes make the shell pass an empty argument; without them the switch would be followed by
  // no value at all.
  const Trace empty = play("switches", "--scene ''");
  EXPECT_EQ(empty.code, 2);
  EXPECT_THAT(empty.err, HasSubstr("option --scene needs a scene name"));

  struct Case {
    const char* script;
    int code;
    const char* message;
  };
  // The first two scripts are malformed and end with code 2. The last two are well formed and fail
  // with 4 when the step is played, after the wait has let the scene come up.
  const Case cases[] = {
      {"type cid\n", 2, "line 1: expected 'type [TEXT] into NAME'"},
      {"type cid into\n", 2, "line 1: expected 'type [TEXT] into NAME'"},
      {"wait until idle\ntype cid into nowhere\n", 4, "line 2: type cid into nowhere: no object"},
      {"wait until idle\ntype cid into title\n", 4, "'title' is no input field"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The running number gives each case its own script file.
    const fs::path s = write("typing" + std::to_string(n++) + ".txt", c.script);
    const Trace t = play("switches", "--scene dialog_check --script '" + s.string() + "'");
    EXPECT_EQ(t.code, c.code) << c.script;
    EXPECT_THAT(t.err, HasSubstr(c.message)) << c.script;
  }
}

}  // namespace
