#pragma once
// The command line of the murkmoor executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::filesystem::path content;    // scenes and resources
  std::filesystem::path data;       // saves and screenshots
  std::filesystem::path config;     // preferences
  std::filesystem::path script;     // input script; empty: none
  std::filesystem::path save_file;  // copied in as the save file before the run; empty: none
  std::string scene;                // the scene the start-up goes on to; empty: the splash
  bool desktop = false;             // the desktop edition instead of the touch build
  std::optional<int> frames;        // run length; neither set: until the script ends, or idle
  std::optional<double> seconds;
  float dt = 1.0f / 60.0f;
  unsigned long long seed = 1;
  bool trace_log = false;    // print the log too, not only the trace
  bool trace_state = false;  // trace what the story records too
  bool help = false;
};

// Exit codes.
constexpr int exit_ok = 0;
constexpr int exit_bad_option = 2;
constexpr int exit_bad_content = 3;
constexpr int exit_play_failed = 4;  // a command found no target, or an expectation failed

// Bounds of the frame time and of the run's length in frames.
constexpr double min_frame_time = 0.0001;
constexpr double max_frame_time = 1.0;
constexpr long long max_frames = 100000000;

// Frames that `seconds` of game time take at the frame time `dt`.
double frame_count(double seconds, float dt);

// Fills `out` from the arguments; "" when fine, else what is wrong.
std::string parse_options(const std::vector<std::string>& args, Options& out);
std::string usage();

}  // namespace app
