#pragma once
// One table form for numbered scripts. A row names its step, what it does, what
// it waits on and, optionally, the step after it (a jump). The same rows run a
// director (each continuation runs the next step on the next frame) and a plain
// script (the next step runs at once when continued).
#include <functional>
#include <string>
#include <vector>

namespace game {

class Idirectable;
class cutscene_director;
class hotspot_step_script;

enum class step_wait {
  lines,     // a line list was handed over; its end continues
  timer,     // `seconds` later
  arrival,   // a director-target walk is running
  external,  // something else continues (an animation event, another script)
  end,       // the script ends after the step
  none,      // the next step follows (next frame for a director, at once otherwise)
};

struct script_step {
  int n = 0;
  std::function<void()> act{};
  step_wait wait = step_wait::external;
  float seconds = 0;
  int next = -1;  // -1: n + 1
};

class step_table {
 public:
  using script_fn = std::function<void()>;
  step_table() = default;
  explicit step_table(std::vector<script_step> rows) : rows_(std::move(rows)) {}

  const script_step* find(int n) const;

  // A director's `check_script(step)`. An unknown step moves on by one and
  // does nothing else.
  void run_director(cutscene_director& director, int step) const;
  // A plain script's `continue_script()`.
  void run_plain(hotspot_step_script& script, Idirectable& owner) const;

  // Why a step that just acted cannot be continued by what it says it waits
  // on; "" when it can. Checked after every step in debug builds.
  static std::string wait_fault(const script_step& row);
  bool check_waits = default_check_waits();
  static bool default_check_waits();

 private:
  void check(const script_step& row, const std::string& where) const;
  std::vector<script_step> rows_;
};

}  // namespace game
