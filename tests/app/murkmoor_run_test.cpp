// The murkmoor executable end to end: the demo content played by a script gives
// its trace; bad options and bad content get their exit codes and messages.
// Every run here plays the demo folder unless its arguments name another.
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
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What one run of the executable left behind. The code stays -1 unless a normal exit was seen.
// lines() splits standard output without the line breaks; a final line break adds no empty entry,
// and a run that printed nothing gives an empty vector, so front() and back() need output to be
// there.
struct Result {
  int code = -1;
  std::string out, err;
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
};

class MurkmoorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test and emptied before it starts, not after it ends.
    // Within one test the runs share it, so a later run finds the data and config folders of an
    // earlier one.
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // Makes the parent folders first, so "bad/scenes/start.json" works at once. The stream is a
  // temporary that closes at the end of its statement, so the text is on disk before the path is
  // handed to run().
  fs::path write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
    return dir_ / rel;
  }

  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs with the data and config folders inside the test's own folder.
  Result run(const std::string& args) {
    // args come after the default options, so a test can give --content, --data or --config a
    // second time and expects the later value to count. Paths are quoted here, but args goes to
    // the shell as it is: callers put quotes round their own paths. Each run overwrites out.txt
    // and err.txt.
    std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --content '" + demo() +
                      "' --data '" + (dir_ / "data").string() + "' --config '" +
                      (dir_ / "config").string() + "' " + args + " >'" +
                      (dir_ / "out.txt").string() + "' 2>'" + (dir_ / "err.txt").string() +
                      "' </dev/null";
    int status = std::system(cmd.c_str());
    Result r;
    // system() gives a wait status, not the exit code itself (on Linux exit 2 comes back as 512),
    // so it has to be unpacked before it is compared.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read(dir_ / "out.txt");
    r.err = read(dir_ / "err.txt");
    return r;
  }

  std::string demo() const { return std::string(MURKMOOR_SOURCE_DIR) + "/content/demo"; }
  std::string demo_script() const {
    return std::string(MURKMOOR_SOURCE_DIR) + "/content/scripts/demo.txt";
  }

  fs::path dir_;
};

// ElementsAre compares the whole trace, so an extra, missing or reordered line fails too. No --dt
// is given, and the times fit frames of 1/60 s: 2 frames are 0.033, 63 are 1.050 and 64 are 1.067,
// which puts the scene change one frame after the click.
TEST_F(MurkmoorRun, DemoScriptGivesTheTraceOfTheWalk) {
  Result r = run("--script '" + demo_script() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(
      r.lines(),
      ElementsAre("0.033 scene title", "0.033 sound moor_theme on music",
                  "0.033 text canvas/title: Murkmoor",
                  "0.033 text canvas/hint: Tap Start to walk onto the moor",
                  "1.050 text canvas/hint: Into the murk...", "1.050 sound click on start_button",
                  "1.067 text canvas/title (hidden)", "1.067 text canvas/hint (hidden)",
                  "1.067 scene moor",
                  "1.067 text canvas/caption: The moor is quiet. A lantern hangs on a post.",
                  "2.083 sound lantern on lantern",
                  "2.083 text canvas/caption: The lantern flickers, and something in the "
                  "murk looks back."));
}

// The screen point follows from the camera: size 5 is half the height, so 1080 pixels cover 10
// units at 108 each. World y -2 is 216 below the middle, 540 - 216 = 324, counted from the bottom
// edge.
TEST_F(MurkmoorRun, ScreenTapsDragsKeysAndTimeLimits) {
  // Start sits at world (0, -2): with the camera's size 5 on 1920x1080 that is
  // screen (960, 324). A drag that ends off the button is no click.
  fs::path script = write("walk.txt",
                          "at 0.5\n"
                          "drag screen 960 324 100 100 over 0.2  # slides off: no click\n"
                          "key escape\n"
                          "tap 960 324\n"
                          "wait 0.1\n");
  // 0.015625 is 1/64, which binary floating point holds exactly, so the summed times do not drift:
  // 2 frames are 0.03125, shown as 0.031, the click at 51 frames is 0.797 and the new scene at 52
  // is 0.8125, shown as 0.812.
  Result r = run("--script '" + script.string() + "' --seconds 3 --dt 0.015625");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.lines(), ::testing::Contains("0.031 scene title"));
  std::vector<std::string> lines = r.lines();
  // One click only, from the tap after the drag and the key.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Into the murk") != l.npos; }),
            1)
      << r.out;
  EXPECT_THAT(lines, ::testing::Contains("0.797 text canvas/hint: Into the murk..."));
  EXPECT_EQ(lines.back(),
            "0.812 text canvas/caption: The moor is quiet. A lantern hangs on a post.");
  EXPECT_THAT(lines, ::testing::Contains("0.812 scene moor"));

  // The first scene appears in the second frame, so two frames are the shortest run with a trace
  // and a single frame prints nothing.
  Result two = run("--frames 2");
  EXPECT_EQ(two.code, 0);
  EXPECT_EQ(two.lines().front(), "0.033 scene title");
  EXPECT_EQ(run("--frames 1").out, "");
}

// The script taps at time 0, before a scene has brought a camera. That is only a warning, so the
// exit code stays 0; --trace puts the same warning on standard output as a timed log line.
TEST_F(MurkmoorRun, TracePrintsTheLogToo) {
  fs::path script = write("early.txt", "tap world 0 0\n");
  Result quiet = run("--script '" + script.string() + "'");
  EXPECT_EQ(quiet.code, 0);
  EXPECT_THAT(quiet.err, HasSubstr("murkmoor: warning: script line 1: no main camera"));
  Result loud = run("--trace --script '" + script.string() + "'");
  EXPECT_EQ(loud.code, 0);
  EXPECT_THAT(loud.out, HasSubstr("0.000 log warning: script line 1: no main camera"));
}

TEST_F(MurkmoorRun, ExitCodesAndMessages) {
  // This is valid JSON with an unknown layer name, so the run fails on the content's meaning, with
  // exit code 3 rather than the 2 of bad options and scripts.
  write("bad/content.json", R"({"first_scene": "start"})");
  write("bad/scenes/start.json", R"({"objects": [{"name": "x", "layer": "Sky"}]})");
  write("script_bad.txt", "wait 1\njump 3\n");
  write("script_key.txt", "key warp\n");
  write("script_self.txt", "combine crab with crab\n");
  write("script_expect.txt", "expect rain\n");
  write("script_skip.txt", "skip now\n");
  write("script_use.txt", "use\n");
  write("script_count.txt", "expect item crab none\n");
  // One byte over the limit: 1048576 + 1 = 1048577, the size the message must name.
  write("script_big.txt", std::string((1 << 20) + 1, '#'));
  fs::create_directories(dir_ / "script_folder");
  struct Case {
    std::string args;
    int code;
    std::string message;  // on standard error
  };
  // The smallest frame time, 0.0001, is itself allowed, and --frames 2 keeps that run short. In
  // the case of too many frames, 1000000 s / 0.001 s is 1000000000, ten times the limit.
  const std::vector<Case> cases = {
      {"--help", 0, ""},
      {"--bogus", 2, "murkmoor: unknown option '--bogus'"},
      {"--seconds", 2, "option --seconds needs a value"},
      {"--seconds soon", 2, "--seconds wants a number of seconds"},
      {"--frames -3", 2, "--frames wants a whole number"},
      {"--dt 0", 2, "--dt wants a frame time from 0.0001 to 1 second"},
      // A frame time a float clock cannot count up by would never end the run.
      {"--dt 1e-300", 2, "--dt wants a frame time from 0.0001 to 1 second, not '1e-300'"},
      {"--dt 0.00005", 2, "--dt wants a frame time from 0.0001 to 1 second"},
      {"--dt 1.5", 2, "--dt wants a frame time from 0.0001 to 1 second"},
      {"--dt 0.0001 --frames 2", 0, ""},
      {"--seconds 1000000 --dt 0.001", 2,
       "--seconds 1e+06 at a frame time of 0.001 s is more than 100000000 frames"},
      {"--script /dev/zero", 2, "script /dev/zero: is not a regular file"},
      {"--script '" + (dir_ / "script_folder").string() + "'", 2, "is a folder, not a file"},
      {"--script '" + (dir_ / "script_big.txt").string() + "'", 2,
       "is 1048577 bytes, more than the 1048576 bytes allowed"},
      {"--script '" + (dir_ / "script_self.txt").string() + "'", 2,
       "line 1: an item is not combined with itself"},
      {"--script '" + (dir_ / "script_expect.txt").string() + "'", 2,
       "line 1: expected 'expect scene NAME'"},
      {"--script '" + (dir_ / "script_skip.txt").string() + "'", 2,
       "line 1: expected 'skip' alone"},
      {"--script '" + (dir_ / "script_use.txt").string() + "'", 2,
       "line 1: expected 'use NAME' or 'use ITEM on NAME'"},
      {"--script '" + (dir_ / "script_count.txt").string() + "'", 2,
       "line 1: expected 'expect item NAME [COUNT]'"},
      {"--seed x1", 2, "--seed wants a whole number"},
      {"--frames 3 --seconds 1", 2, "give --seconds or --frames, not both"},
      {"--script '" + (dir_ / "nowhere.txt").string() + "'", 2, "cannot open the file"},
      {"--script '" + (dir_ / "script_bad.txt").string() + "'", 2,
       "line 2: unknown command 'jump'"},
      {"--script '" + (dir_ / "script_key.txt").string() + "'", 2, "line 1: unknown key 'warp'"},
      {"--content '" + (dir_ / "missing").string() + "'", 3, "not a content folder"},
      {"--content '" + (dir_ / "bad").string() + "'", 3,
       "scenes/start.json: object 'x', field 'layer': unknown layer 'Sky'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = run(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    // Help goes to standard output. For the other cases with code 0 the message is empty and only
    // the code is checked.
    if (c.args == "--help") {
      EXPECT_THAT(r.out, HasSubstr("usage: murkmoor [options]"));
    } else if (c.code != 0) {
      EXPECT_THAT(r.err, HasSubstr(c.message));
    }
  }
}

TEST_F(MurkmoorRun, DataAndConfigFoldersThatCannotBeWrittenAreRefusedBeforeAnythingIsMade) {
  const fs::path file = write("a_file", "not a folder");
  struct Case {
    std::string args;
    std::string message;
  };
  std::vector<Case> cases = {
      {"--data '" + file.string() + "'",
       "murkmoor: --data " + file.string() + ": '" + file.string() + "' is a file, not a folder"},
      {"--data '" + (file / "saves").string() + "'",
       "'" + (file / "saves").string() + "' cannot be made: '" + file.string() + "' is a file"},
      {"--config '" + file.string() + "'",
       "murkmoor: --config " + file.string() + ": '" + file.string() + "' is a file"},
  };
  // Permissions do not hold the superuser back: that case needs another user.
  const fs::path locked = dir_ / "locked";
  // Read and execute let the owner list and enter the folder but not create in it. The first case
  // names the folder itself, the second a missing folder inside it, so the message must name the
  // parent that blocks it.
  if (geteuid() != 0) {
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({"--data '" + locked.string() + "'",
                     "'" + locked.string() + "' is a folder murkmoor may not write"});
    cases.push_back({"--config '" + (locked / "prefs").string() + "'",
                     "cannot be made: murkmoor may not write in '" + locked.string() + "'"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The frame limit ends the run even if the folder is wrongly accepted, so the test fails
    // instead of hanging.
    Result r = run(c.args + " --frames 200");
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr(c.message));
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one message: " << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(read(file), "not a folder");
  // Each case replaces only one of the two folders and leaves the other at its usable default.
  // Neither default may exist afterwards, which shows that both are checked before either is made.
  EXPECT_FALSE(fs::exists(dir_ / "data")) << "the refused runs made no folder";
  EXPECT_FALSE(fs::exists(dir_ / "config"));
  if (fs::exists(locked)) {
    EXPECT_TRUE(fs::is_empty(locked));
    // Write permission comes back so that the next SetUp can clear the folder even if a failed run
    // left something in it. The check before it does not stop the test, so this line is reached
    // either way.
    fs::permissions(locked, fs::perms::owner_all);
  }
}

}  // namespace
