// murkmoor_soak: a restless player in every scene the game reaches. Runs one
// session (a seed and a start) and writes its result, lists the starts, or sums
// up the results of many sessions. scripts/soak.sh drives it; README.md says how.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/soak/soak_result.h"
#include "tools/soak/soak_session.h"
#include "tools/soak/soak_start.h"

namespace {

const char* const kUsage =
    "murkmoor_soak [--content DIR] [--saves DIR] --work DIR [--seed N] [--start NAME]\n"
    "              [--seconds S] [--max-frame-ms MS] [--result FILE]\n"
    "murkmoor_soak --list-starts [--saves DIR]\n"
    "murkmoor_soak --summarize FILE...\n"
    "A session taps at random for S seconds of game time (default 60) from the start\n"
    "NAME (default new_game; --list-starts names them) with the seed N (default 1),\n"
    "in the folder DIR of its own, writes its result to FILE and prints its failures.\n"
    "Exit status: 0 passed, 1 a failure found, 2 a bad option.\n";

// Returns the exit status for a bad option, so that main can end with return bad(...) wherever it
// finds one.
int bad(const std::string& what) {
  std::fprintf(stderr, "murkmoor_soak: %s\n%s", what.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  soak::SessionConfig config;
  config.content = std::string(MURKMOOR_SOURCE_DIR) + "/content";
  std::string saves = std::string(MURKMOOR_SOURCE_DIR) + "/content/saves";
  std::string start = "new_game", result_file;
  bool list = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes all the arguments after it as file names and returns from inside the loop, so an
    // option placed behind it is read as a file.
    if (a == "--summarize") {
      std::vector<soak::Result> results;
      int unreadable = 0;
      for (std::size_t j = i + 1; j < args.size(); ++j) {
        std::ifstream in(args[j]);
        // No result comes back from a file that cannot be opened, is empty or has an unknown key
        // outside a failure block; such a file adds to unreadable.
        if (auto r = soak::read_result(in))
          results.push_back(*r);
        else
          ++unreadable;
      }
      std::cout << soak::summarize(results);
      if (unreadable)
        std::cout << "  sessions with no result (crashed or killed): " << unreadable << "\n";
      // A session without a readable result fails the whole summary, just as a recorded failure
      // does.
      bool failed = unreadable > 0;
      for (const auto& r : results) failed = failed || !r.passed();
      return failed ? 1 : 0;
    }
    if (a == "--list-starts") {
      // Sets a flag instead of listing at once, since a --saves given later on the line still
      // decides which folder is listed.
      list = true;
      continue;
    }
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= args.size()) return bad(a + " needs a value");
    const std::string& v = args[++i];
    // Stays null for the options that take text, so the number check after the chain applies only
    // to --seed, --seconds and --max-frame-ms.
    char* end = nullptr;
    if (a == "--content")
      config.content = v;
    else if (a == "--saves")
      saves = v;
    else if (a == "--work")
      config.work = v;
    else if (a == "--start")
      start = v;
    else if (a == "--result")
      result_file = v;
    else if (a == "--seed")
      config.seed = std::strtoull(v.c_str(), &end, 10);
    else if (a == "--seconds")
      config.seconds = std::strtod(v.c_str(), &end);
    else if (a == "--max-frame-ms")
      config.max_frame_ms = std::strtod(v.c_str(), &end);
    else
      return bad("unknown option " + a);
    // For "5x" end stops at the x, and for an empty value it has not moved from the beginning;
    // both are turned down.
    if (end && (*end || end == v.c_str())) return bad(a + " " + v + ": not a number");
  }
  std::vector<std::string> problems;
  std::vector<soak::Start> starts = soak::starts_in(saves, problems);
  for (const std::string& p : problems) std::fprintf(stderr, "murkmoor_soak: %s\n", p.c_str());
  if (list) {
    for (const soak::Start& s : starts) std::printf("%s\n", s.name.c_str());
    // Problems with the saves make a listing fail, but a session goes on with the starts that were
    // read.
    return problems.empty() ? 0 : 1;
  }
  if (config.work.empty()) return bad("--work is needed");
  // Negated rather than written as <= 0, so that NaN, which strtod accepts, is refused too.
  if (!(config.seconds > 0)) return bad("--seconds must be above 0");
  // A scene of its own, as a failure found from one asks to run it again.
  bool found = start.rfind("scene:", 0) == 0;
  // For "scene:harbour" this drops the six characters of the prefix and passes "harbour".
  if (found) config.start = soak::scene_start(start.substr(6));
  for (const soak::Start& s : starts)
    if (s.name == start) {
      config.start = s;
      found = true;
    }
  if (!found) return bad("no start named " + start + " (--list-starts names them)");
  soak::Result r = soak::run_session(config);
  if (!result_file.empty()) {
    std::ofstream out(result_file);
    soak::write_result(out, r);
  }
  for (const soak::Failure& f : r.failures) std::cout << soak::describe(r, f);
  return r.passed() ? 0 : 1;
}
