#pragma once
// Steps a run's frames and plays an input script into it, within an optional
// frame limit; stops early when the game asks to quit, and stops a play whose
// command finds no target or whose expectation fails.
#include <optional>
#include <string>
#include <vector>

#include "expectations.h"
#include "input_script.h"
#include "play_commands.h"
#include "play_driver.h"

namespace platform {
class Run;
}

namespace app {

class StoryRecord;

class ScriptPlayer : public PlayDriver {
 public:
  enum class End { finished, cut_short, failed };

  ScriptPlayer(platform::Run& run, std::optional<long long> frame_limit, StoryRecord& record);

  // Plays every step; cut short by the limit or a quit, failed by a step.
  End play(const std::vector<ScriptStep>& steps);
  // The failed step: "line N: COMMAND: what it found".
  const std::string& failure() const { return failure_; }
  // Runs on until the limit (or a quit); nothing when there is no limit.
  void run_to_limit();
  // Until idle (the game waits for the player, see game_state.h) for one second,
  // within `seconds`; false when it never was. `busy` tells what kept it busy.
  bool until_idle(double seconds, std::string* busy = nullptr);
  long long frames_run() const { return frames_; }

  bool step() override;
  bool tap_screen(platform::Vec2 pixels) override;

 private:
  StepResult run_step(const ScriptStep& s);
  bool wait_until(double time);
  bool press_at(platform::Vec2 point, bool world, const ScriptStep& s);
  bool move_to(platform::Vec2 point, bool world, const ScriptStep& s);
  std::optional<platform::Vec2> to_screen(platform::Vec2 point, bool world, const ScriptStep& s);
  bool cut_short() const;

  platform::Run& run_;
  std::optional<long long> limit_;
  long long frames_ = 0;
  StoryRecord& record_;
  PlayCommands commands_;
  Expectations expectations_;
  std::string failure_;
};

}  // namespace app
