/*
 * Runs the built game on a play script in a child process and picks facts out of the trace it
 * prints. play fills a Trace with the exit code, the error text and the output lines; Trace::of
 * and Trace::state cut those lines down to the records of one kind. The remaining functions are
 * checks over such records and run nothing themselves.
 */
#include "support/play_trace.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "localization/text_table_rows.h"
#include "support/source_files.h"

namespace chapter_play {

namespace fs = std::filesystem;

std::vector<std::string> Trace::of(const std::string& kind) const {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    const auto space = l.find(' ');
    // The kind must be the whole second word, so its trailing space is compared too. For "12.5
    // state event door added" and kind "state", the space is at 4, "state " matches from 5, and
    // the text from 4 + 5 + 2 = 11 is kept: "event door added".
    if (space != std::string::npos && l.compare(space + 1, kind.size() + 1, kind + " ") == 0)
      out.push_back(l.substr(space + kind.size() + 2));
  }
  return out;
}

std::vector<std::string> Trace::state(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& s : of("state"))
    if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
  return out;
}

Trace play(const fs::path& executable, const fs::path& dir, const std::string& script,
           const std::string& save) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The single quotes keep spaces in the paths and the script together for the shell; an argument
  // that holds a single quote itself would end its quoting early. Input comes from /dev/null, so
  // the game cannot wait on the terminal.
  const std::string cmd =
      "'" + executable.string() + "' --data '" + (dir / "data").string() + "' --config '" +
      (dir / "config").string() + "' --trace-state --script '" + script + "' --save-file '" + save +
      "' >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "' </dev/null";
  const int status = std::system(cmd.c_str());
  Trace t;
  // A command that did not exit normally has no exit status, and gives -1.
  t.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  t.err = read_text(dir / "err.txt");
  std::istringstream in(read_text(dir / "out.txt"));
  for (std::string l; std::getline(in, l);) t.lines.push_back(l);
  return t;
}

::testing::AssertionResult in_order(const std::vector<std::string>& all,
                                    const std::vector<std::string>& wanted) {
  auto at = all.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, all.end(), w);
    if (at == all.end()) return ::testing::AssertionFailure() << "'" << w << "' not in order";
    // Steps past the match, so a line wanted twice must also appear twice.
    ++at;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult every_director_ends(const std::vector<std::string>& state) {
  int starts = 0, ends = 0;
  for (const std::string& s : state) {
    // Each test adds 0 or 1. The totals are compared, not which start belongs to which end.
    starts += s.starts_with("director start ");
    ends += s.starts_with("director end ");
  }
  if (starts == ends) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << starts << " started, " << ends << " ended";
}

std::vector<std::string> others_lines_said_by_the_player(const Trace& t) {
  std::map<std::string, std::string> speaker;
  for (const game::TextTableRow& r : game::text_table_rows())
    speaker[std::string(r.key)] = std::string(r.actor);
  std::vector<std::string> out;
  for (const std::string& s : t.of("state")) {
    if (!s.starts_with("line ") || !s.ends_with(" by cid")) continue;
    // Cuts off "line " (5 characters) and " by cid" (7): "line door_locked by cid" has 23, so 11
    // are taken from position 5, giving "door_locked".
    const std::string key = s.substr(5, s.size() - 5 - 7);
    // "inv" is the player's narration of an item; "none" a silent beat anyone holds.
    const std::string& code = speaker[key];
    // A key the table does not have gets an empty code from the map lookup, and is passed over
    // like a row without an actor.
    if (key != "none" && !code.empty() && code != "cid" && code != "inv") out.push_back(key);
  }
  return out;
}

}  // namespace chapter_play
