/*
 * Turns the command line into an Options value, holds the help text, and works out how many frames
 * a run takes. parse_options fills in the folder defaults, then walks the arguments once from left
 * to right, so an option given twice keeps its last value. Number values go through strict parsers
 * that take the whole text or refuse it. Rules that tie two options together are checked after the
 * loop, because the options may come in either order. The first problem met ends the parse and
 * comes back as text.
 */
#include "options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// A variable that is set but empty counts as unset. The fallback applies only under HOME: with
// HOME=/home/u and ".local/share" the result is /home/u/.local/share/murkmoor, while an XDG value
// of /d gives /d/murkmoor.
std::filesystem::path per_user(const char* xdg_var, const char* fallback) {
  if (const char* xdg = std::getenv(xdg_var); xdg && *xdg)
    return std::filesystem::path(xdg) / "murkmoor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / fallback / "murkmoor";
  return {};  // nowhere to keep it: the run keeps it in memory
}

// The end pointer must reach the end of the text, so "1.5s" is refused. errno is cleared first
// because strtod sets it on a range error but does not reset it on success. strtod reads "inf" and
// "nan" without an error, hence the isfinite test. `out` may be overwritten even when the result
// is false.
bool parse_number(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

// strtoull would accept "-1" and wrap it round to the largest value, so a leading sign is refused
// before the call. Base 10 is fixed: "010" is ten, not an octal eight.
bool parse_count(const std::string& text, unsigned long long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text.c_str(), &end, 10);
  return errno == 0 && end == text.c_str() + text.size();
}

// Six significant digits without trailing zeros, for messages: a frame time of 1/60 reads
// 0.0166667.
std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// A part of a frame counts as a whole one: 1 s at 0.3 takes 4 frames. The small subtraction
// absorbs the rounding of a float `dt`: 7 s at 0.7f divides to about 10.0000002, which would
// otherwise round up to 11 instead of 10.
double frame_count(double seconds, float dt) {
  return std::ceil(seconds / static_cast<double>(dt) - 1e-6);
}

std::string usage() {
  return "usage: murkmoor [options]\n"
         "Runs the game headless and prints what a player would see and hear.\n"
         "\n"
         "  --content DIR    scenes and resources (default: the shipped game content)\n"
         "  --data DIR       application data folder: saves, screenshots\n"
         "                   (default: $XDG_DATA_HOME/murkmoor or ~/.local/share/murkmoor)\n"
         "  --config DIR     preferences folder\n"
         "                   (default: $XDG_CONFIG_HOME/murkmoor or ~/.config/murkmoor)\n"
         "  --script FILE    input script: taps, drags, keys, waits, named taps and\n"
         "                   expectations (see docs/input-script.md)\n"
         "  --save-file FILE start with FILE copied into the data folder as the save file\n"
         "                   (FILE itself is never written)\n"
         "  --scene NAME     go from the start-up to the scene NAME instead of the splash\n"
         "                   (development screens such as dialog_check)\n"
         "  --desktop        the desktop edition: mouse, several display resolutions and\n"
         "                   Steam (a local stand-in) instead of the touch build\n"
         "  --seconds S      run S seconds of game time\n"
         "  --frames N       run N frames\n"
         "                   (neither: until the script ends; no script: until idle)\n"
         "  --dt S           frame time in seconds, 0.0001 to 1 (default 1/60)\n"
         "  --seed N         random seed (default 1)\n"
         "  --trace          print the log as well as the trace\n"
         "  --trace-state    trace what the story records too: events, items, lines,\n"
         "                   directors, conversations, input, saves\n"
         "  --help           show this text\n"
         "\n"
         "Exit status: 0 success, 2 bad option or script, 3 bad content, 4 a play\n"
         "stopped (a command found no target, or an expectation failed).\n";
}

// `out` is written as the parse goes, so after an error it holds the options read up to that
// point. --help does not end the loop; a bad option after it is still reported.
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
    if (a == "--trace-state") {
      out.trace_state = true;
      continue;
    }
    if (a == "--desktop") {
      out.desktop = true;
      continue;
    }
    // The last branch below takes whatever is left to be --seed, so a new option with a value
    // needs both an entry here and a branch of its own before that one.
    const bool takes_value = a == "--content" || a == "--data" || a == "--config" ||
                             a == "--script" || a == "--seconds" || a == "--frames" ||
                             a == "--dt" || a == "--seed" || a == "--save-file" || a == "--scene";
    if (!takes_value) return "unknown option '" + a + "'";
    if (i + 1 >= args.size()) return "option " + a + " needs a value";
    // The next argument is the value whatever it looks like: "--data --trace" names a folder
    // "--trace" and does not switch the log on.
    const std::string& v = args[++i];
    if (a == "--scene") {
      if (v.empty()) return "option --scene needs a scene name";
      out.scene = v;
    } else if (a == "--content" || a == "--data" || a == "--config" || a == "--script" ||
               a == "--save-file") {
      if (v.empty()) return "option " + a + " needs a path";
      (a == "--content"  ? out.content
       : a == "--data"   ? out.data
       : a == "--config" ? out.config
       : a == "--script" ? out.script
                         : out.save_file) = v;
    } else if (a == "--seconds") {
      double s = 0;
      if (!parse_number(v, s) || s < 0 || s > 1e6)
        return "--seconds wants a number of seconds from 0 to 1000000, not '" + v + "'";
      out.seconds = s;
    } else if (a == "--frames") {
      unsigned long long n = 0;
      if (!parse_count(v, n) || n > static_cast<unsigned long long>(max_frames))
        return "--frames wants a whole number from 0 to " + std::to_string(max_frames) + ", not '" +
               v + "'";
      // The range test ran on the wide type, and max_frames fits in an int, so the cast keeps the
      // value.
      out.frames = static_cast<int>(n);
    } else if (a == "--dt") {
      double dt = 0;
      // Below the least a float frame clock can still count up, a run never ends.
      if (!parse_number(v, dt) || dt < min_frame_time || dt > max_frame_time)
        return "--dt wants a frame time from 0.0001 to 1 second, not '" + v + "'";
      out.dt = static_cast<float>(dt);
    } else {  // --seed
      unsigned long long seed = 0;
      if (!parse_count(v, seed)) return "--seed wants a whole number, not '" + v + "'";
      out.seed = seed;
    }
  }
  // This asks whether the options were given, not what they hold: --frames 0 together with
  // --seconds 5 is refused too.
  if (out.frames && out.seconds) return "give --seconds or --frames, not both";
  // Needs the final `dt`, which may follow --seconds. A million seconds at the default frame time
  // is about 60 million frames and passes; at 0.0001 it is about 10 billion and does not.
  if (out.seconds && frame_count(*out.seconds, out.dt) > static_cast<double>(max_frames))
    return "--seconds " + format_number(*out.seconds) + " at a frame time of " +
           format_number(out.dt) + " s is more than " + std::to_string(max_frames) + " frames";
  return {};
}

}  // namespace app
