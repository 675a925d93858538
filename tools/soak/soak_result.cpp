/*
 * Turns session results into text and back: a line format that one process writes and another
 * reads, and two reports meant for people. write_result() and read_result() must agree on the
 * keys, because an unknown one outside a failure block makes the reader reject the whole input. A
 * failure block switches the reader to a second set of keys until its "end" line. summarize() adds
 * up the results of many sessions, while describe() shows a single failure with the command that
 * plays it again.
 */
#include "tools/soak/soak_result.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace soak {

namespace {

// One field a line: "key value"; lists repeat their key; a failure opens with
// "failure KIND" and its own fields follow until "end".
std::string one_line(std::string text) {
  // A line break inside a value would make its second half look like a new key to read_result().
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string fixed(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

}  // namespace

// Free text goes through one_line(); the start, the scene names and the failure kind are written
// as they are, so they must not contain a line break.
void write_result(std::ostream& out, const Result& r) {
  out << "start " << r.start << "\n"
      << "seed " << r.seed << "\n"
      << "seconds " << fixed(r.seconds, 3) << "\n"
      << "frames " << r.frames << "\n"
      << "actions " << r.actions << "\n"
      << "refused " << r.refused << "\n"
      << "saves " << r.saves << "\n"
      << "round_trips " << r.round_trips << "\n"
      << "kills " << r.kills << "\n"
      << "restarts " << r.restarts << "\n"
      << "max_frame_ms " << fixed(r.max_frame_ms, 3) << "\n"
      << "slowest_scene " << r.slowest_scene << "\n";
  for (const std::string& s : r.scenes) out << "scene " << s << "\n";
  for (const std::string& e : r.errors) out << "error " << one_line(e) << "\n";
  for (const Failure& f : r.failures) {
    out << "failure " << f.kind << "\n"
        << "what " << one_line(f.what) << "\n"
        << "where " << f.scene << "\n"
        << "time " << fixed(f.time, 3) << "\n";
    for (const std::string& a : f.actions) out << "action " << one_line(a) << "\n";
    for (const std::string& t : f.trace) out << "trace " << one_line(t) << "\n";
    // Closes the block, so that a following "failure" line opens a new one instead of being taken
    // as a field of this one.
    out << "end\n";
  }
}

std::optional<Result> read_result(std::istream& in) {
  Result r;
  // Null outside a failure block. Inside one it points at the last element of r.failures, which
  // stays in place because nothing is appended while the block is open.
  Failure* f = nullptr;
  bool any = false;
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the first space only, so "what the items differ" gives the key "what" and the
    // value "the items differ". Without a space the whole line is the key and the value is empty.
    const auto space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    any = true;
    if (f) {
      if (key == "what")
        f->what = value;
      else if (key == "where")
        f->scene = value;
      else if (key == "time")
        f->time = std::atof(value.c_str());
      else if (key == "action")
        f->actions.push_back(value);
      else if (key == "trace")
        f->trace.push_back(value);
      else if (key == "end")
        f = nullptr;
      // Reached for unknown keys too: inside a block they are skipped, not rejected.
      continue;
    }
    if (key == "start")
      r.start = value;
    else if (key == "seed")
      r.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (key == "seconds")
      r.seconds = std::atof(value.c_str());
    else if (key == "frames")
      r.frames = std::atoll(value.c_str());
    else if (key == "actions")
      r.actions = std::atoll(value.c_str());
    else if (key == "refused")
      r.refused = std::atoll(value.c_str());
    else if (key == "saves")
      r.saves = std::atoi(value.c_str());
    else if (key == "round_trips")
      r.round_trips = std::atoi(value.c_str());
    else if (key == "kills")
      r.kills = std::atoi(value.c_str());
    else if (key == "restarts")
      r.restarts = std::atoi(value.c_str());
    else if (key == "max_frame_ms")
      r.max_frame_ms = std::atof(value.c_str());
    else if (key == "slowest_scene")
      r.slowest_scene = value;
    else if (key == "scene")
      r.scenes.insert(value);
    else if (key == "error")
      r.errors.push_back(value);
    else if (key == "failure") {
      r.failures.push_back({});
      f = &r.failures.back();
      f->kind = value;
    } else {
      // Rejects everything read so far rather than return a result with a part left out.
      return std::nullopt;
    }
  }
  // An empty stream, or one whose file did not open, is no result rather than a session that
  // passed with zero counts.
  if (!any) return std::nullopt;
  return r;
}

std::string describe(const Result& r, const Failure& f) {
  std::ostringstream out;
  // The suggested length is the failure's time plus one second, rounded to a whole number: 12.34
  // gives 13.34 and prints 13, still past the failure.
  out << f.kind << ": " << f.what << "\n"
      << "  in the scene '" << f.scene << "', " << fixed(f.time, 2) << " s of game time into the "
      << "session; seed " << r.seed << ", start " << r.start << "\n"
      << "  again: murkmoor_soak --seed " << r.seed << " --start " << r.start << " --seconds "
      << fixed(std::max(1.0, f.time + 1), 0) << "\n"
      << "  the last " << f.actions.size() << " actions:\n";
  for (const std::string& a : f.actions) out << "    " << a << "\n";
  out << "  the state trace before it:\n";
  for (const std::string& t : f.trace) out << "    " << t << "\n";
  return out.str();
}

std::string summarize(const std::vector<Result>& results) {
  long long actions = 0, refused = 0, frames = 0;
  int saves = 0, round_trips = 0, kills = 0, restarts = 0, failures = 0;
  double seconds = 0, max_ms = 0;
  std::string slowest;
  // Sets, so repeated values count once: six sessions from seeds 1 to 3 and two starts print as 3
  // seeds x 2 starts.
  std::set<std::string> scenes, starts, seeds;
  std::map<std::string, int> errors;
  for (const Result& r : results) {
    actions += r.actions;
    refused += r.refused;
    frames += r.frames;
    saves += r.saves;
    round_trips += r.round_trips;
    kills += r.kills;
    restarts += r.restarts;
    seconds += r.seconds;
    failures += static_cast<int>(r.failures.size());
    scenes.insert(r.scenes.begin(), r.scenes.end());
    starts.insert(r.start);
    seeds.insert(std::to_string(r.seed));
    // The first session with the highest value keeps its scene on a tie. If no session is above 0,
    // slowest stays empty and the report names no scene.
    if (r.max_frame_ms > max_ms) {
      max_ms = r.max_frame_ms;
      slowest = r.slowest_scene;
    }
    // A session lists an error text once, so this counts sessions and not how often the line was
    // logged.
    for (const std::string& e : r.errors) ++errors[e];
  }
  std::ostringstream out;
  out << "soak: " << results.size() << " sessions (" << seeds.size() << " seeds x " << starts.size()
      << " starts), " << fixed(seconds / 60, 1) << " min of game time, " << frames << " frames\n"
      << "  actions: " << actions << " (" << refused << " refused by the game as not possible)\n"
      << "  scenes reached: " << scenes.size() << ":";
  for (const std::string& s : scenes) out << " " << s;
  out << "\n"
      << "  saves: " << saves << " written, " << round_trips
      << " reloaded in a fresh run and equal, " << kills
      << " killed before the rename with the previous one loading, " << restarts << " restarts\n"
      << "  slowest frame: " << fixed(max_ms, 2) << " ms"
      << (slowest.empty() ? "" : " in " + slowest) << "\n"
      << "  failures: " << failures << "\n";
  for (const Result& r : results)
    for (const Failure& f : r.failures)
      out << "    " << f.kind << " (seed " << r.seed << ", start " << r.start << ", " << f.scene
          << ", " << fixed(f.time, 1) << " s): " << f.what << "\n";
  if (!errors.empty()) {
    out << "  errors the game logged:\n";
    for (const auto& [e, n] : errors) out << "    " << n << " session(s): " << e << "\n";
  }
  return out.str();
}

}  // namespace soak
