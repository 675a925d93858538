#pragma once
// Steps a run's frames and plays an input script into it, within an optional
// frame limit; stops early when the game asks to quit.
#include <optional>
#include <vector>

#include "input_script.h"

namespace platform {
class Run;
}

namespace app {

class ScriptPlayer {
 public:
  ScriptPlayer(platform::Run& run, std::optional<long long> frame_limit);

  // Plays every step; false when the limit or a quit cut it short.
  bool play(const std::vector<ScriptStep>& steps);
  // Runs on until the limit (or a quit); nothing when there is no limit.
  void run_to_limit();
  // Until idle (see input_script.h), within `seconds`; false when it never was.
  bool until_idle(double seconds);
  long long frames_run() const { return frames_; }

 private:
  bool step();
  bool wait_until(double time);
  bool press_at(platform::Vec2 point, bool world, const ScriptStep& s);
  bool move_to(platform::Vec2 point, bool world, const ScriptStep& s);
  std::optional<platform::Vec2> to_screen(platform::Vec2 point, bool world, const ScriptStep& s);

  platform::Run& run_;
  std::optional<long long> limit_;
  long long frames_ = 0;
};

}  // namespace app
