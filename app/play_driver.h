#pragma once
// What the game-aware commands of a play need of the script player, and how a
// command ends.
#include <string>
#include <utility>

#include "platform/core/math.h"

namespace app {

class PlayDriver {
 public:
  // One frame; false when the run was cut short (its frame limit, a quit).
  virtual bool step() = 0;
  // Presses at a screen point for one frame and releases it the next.
  virtual bool tap_screen(platform::Vec2 pixels) = 0;

 protected:
  ~PlayDriver() = default;
};

struct StepResult {
  enum class Kind { done, cut_short, failed } kind = Kind::done;
  std::string found;  // failed: what the command found instead of its target

  static StepResult ok() { return {}; }
  static StepResult cut() { return {Kind::cut_short, {}}; }
  static StepResult fail(std::string found) { return {Kind::failed, std::move(found)}; }
  bool done() const { return kind == Kind::done; }
};

}  // namespace app
