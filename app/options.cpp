#include "options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

std::filesystem::path per_user(const char* xdg_var, const char* fallback) {
  if (const char* xdg = std::getenv(xdg_var); xdg && *xdg)
    return std::filesystem::path(xdg) / "murkmoor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / fallback / "murkmoor";
  return {};  // nowhere to keep it: the run keeps it in memory
}

bool parse_number(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

bool parse_count(const std::string& text, unsigned long long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text.c_str(), &end, 10);
  return errno == 0 && end == text.c_str() + text.size();
}

}  // namespace

std::string usage() {
  return "usage: murkmoor [options]\n"
         "Runs the game headless and prints what a player would see and hear.\n"
         "\n"
         "  --content DIR    scenes and resources (default: the shipped game content)\n"
         "  --data DIR       application data folder: saves, screenshots\n"
         "                   (default: $XDG_DATA_HOME/murkmoor or ~/.local/share/murkmoor)\n"
         "  --config DIR     preferences folder\n"
         "                   (default: $XDG_CONFIG_HOME/murkmoor or ~/.config/murkmoor)\n"
         "  --script FILE    input script: taps, drags, keys, waits (see docs/input-script.md)\n"
         "  --seconds S      run S seconds of game time\n"
         "  --frames N       run N frames\n"
         "                   (neither: until the script ends; no script: until idle)\n"
         "  --dt S           frame time in seconds (default 1/60)\n"
         "  --seed N         random seed (default 1)\n"
         "  --trace          print the log as well as the trace\n"
         "  --help           show this text\n"
         "\n"
         "Exit status: 0 success, 2 bad option or script, 3 bad content.\n";
}

std::string parse_options(const std::vector<std::string>& args, Options& out) {
  out.content = std::filesystem::path(MURKMOOR_SOURCE_DIR) / "content";
  out.data = per_user("XDG_DATA_HOME", ".local/share");
  out.config = per_user("XDG_CONFIG_HOME", ".config");
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out.help = true;
      continue;
    }
    if (a == "--trace") {
      out.trace_log = true;
      continue;
    }
    const bool takes_value = a == "--content" || a == "--data" || a == "--config" ||
                             a == "--script" || a == "--seconds" || a == "--frames" ||
                             a == "--dt" || a == "--seed";
    if (!takes_value) return "unknown option '" + a + "'";
    if (i + 1 >= args.size()) return "option " + a + " needs a value";
    const std::string& v = args[++i];
    if (a == "--content" || a == "--data" || a == "--config" || a == "--script") {
      if (v.empty()) return "option " + a + " needs a path";
      (a == "--content"  ? out.content
       : a == "--data"   ? out.data
       : a == "--config" ? out.config
                         : out.script) = v;
    } else if (a == "--seconds") {
      double s = 0;
      if (!parse_number(v, s) || s < 0 || s > 1e6)
        return "--seconds wants a number of seconds from 0 to 1000000, not '" + v + "'";
      out.seconds = s;
    } else if (a == "--frames") {
      unsigned long long n = 0;
      if (!parse_count(v, n) || n > 100000000ULL)
        return "--frames wants a whole number from 0 to 100000000, not '" + v + "'";
      out.frames = static_cast<int>(n);
    } else if (a == "--dt") {
      double dt = 0;
      if (!parse_number(v, dt) || dt <= 0 || dt > 1)
        return "--dt wants a frame time above 0 and at most 1 second, not '" + v + "'";
      out.dt = static_cast<float>(dt);
    } else {  // --seed
      unsigned long long seed = 0;
      if (!parse_count(v, seed)) return "--seed wants a whole number, not '" + v + "'";
      out.seed = seed;
    }
  }
  if (out.frames && out.seconds) return "give --seconds or --frames, not both";
  return {};
}

}  // namespace app
