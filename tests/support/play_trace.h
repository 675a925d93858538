#pragma once
// A play script run by the built executable on a fresh device, with the state
// trace it prints, and the check that a trace holds lines in a given order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace chapter_play {

struct Trace {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;
  // What follows "<time> <kind> " on each line of that kind.
  std::vector<std::string> of(const std::string& kind) const;
  // The state lines that start with `prefix`, without it.
  std::vector<std::string> state(const std::string& prefix) const;
};

// Runs `executable` on a fresh device in `dir` (emptied first) with
// --trace-state: `script` from the start save `save`.
Trace play(const std::filesystem::path& executable, const std::filesystem::path& dir,
           const std::string& script, const std::string& save);

// `wanted` appears in `all` in this order, other lines between.
::testing::AssertionResult in_order(const std::vector<std::string>& all,
                                    const std::vector<std::string>& wanted);

// As many "director start" lines as "director end" lines among `state`.
::testing::AssertionResult every_director_ends(const std::vector<std::string>& state);

// The keys of the trace's lines the player says that the table gives to
// another speaker: a speaker missing from the scene when its lines are said
// leaves them to the player.
std::vector<std::string> others_lines_said_by_the_player(const Trace& t);

}  // namespace chapter_play
