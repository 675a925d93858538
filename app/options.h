#pragma once
// The command line of the murkmoor executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::filesystem::path content;  // scenes and resources
  std::filesystem::path data;     // saves and screenshots
  std::filesystem::path config;   // preferences
  std::filesystem::path script;   // input script; empty: none
  std::optional<int> frames;      // run length; neither set: until the script ends, or idle
  std::optional<double> seconds;
  float dt = 1.0f / 60.0f;
  unsigned long long seed = 1;
  bool trace_log = false;  // print the log too, not only the trace
  bool help = false;
};

// Exit codes.
constexpr int exit_ok = 0;
constexpr int exit_bad_option = 2;
constexpr int exit_bad_content = 3;

// Fills `out` from the arguments; "" when fine, else what is wrong.
std::string parse_options(const std::vector<std::string>& args, Options& out);
std::string usage();

}  // namespace app
