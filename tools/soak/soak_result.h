#pragma once
// What one soak session found: its counts, the scenes it reached and its
// failures, each with what a maintainer needs to see it again (the seed and the
// start name the session, the actions and the state trace lead up to it). A
// result is written as plain lines, so that the long soak's processes can each
// write one and a last call sums them up.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace soak {

struct Failure {
  // "crash", "soft-lock", "lost item", "save", "reload", "killed save",
  // "frame cost", "memory", "start".
  std::string kind;
  std::string what;
  std::string scene;
  double time = 0;                   // game seconds into the session
  std::vector<std::string> actions;  // the last 50, oldest first
  std::vector<std::string> trace;    // the state trace before it, oldest first
};

struct Result {
  std::string start;
  std::uint64_t seed = 0;
  double seconds = 0;  // game time soaked
  long long frames = 0;
  long long actions = 0;
  long long refused = 0;  // actions the game gave no way to do (a covered target, ...)
  std::set<std::string> scenes;
  int saves = 0;        // saves the game wrote through its own paths
  int round_trips = 0;  // saves reloaded in a fresh run and found equal
  int kills = 0;        // saves killed before their rename, the previous one then loaded
  int restarts = 0;     // runs started again after a kill or a quit
  double max_frame_ms = 0;
  std::string slowest_scene;
  std::vector<std::string> errors;  // distinct error lines of the game's log
  std::vector<Failure> failures;

  bool passed() const { return failures.empty(); }
};

void write_result(std::ostream& out, const Result& r);
std::optional<Result> read_result(std::istream& in);

// The report of a failure: what, where, the seed and start to run it again, the
// last actions and the state trace.
std::string describe(const Result& r, const Failure& f);

// The summary of several sessions: actions, scenes reached, saves round-tripped,
// kills checked, failures.
std::string summarize(const std::vector<Result>& results);

}  // namespace soak
