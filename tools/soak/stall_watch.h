#pragma once
// What the soak counts as a soft-lock.
//
// The player is stuck when the game takes no input from him: in a scene with a
// click catcher, input is blocked while no choices show; and, in any scene, no
// options panel or rating prompt is open and a tap reaches nothing but the
// catcher or the fade overlay (a book opened in front of a blocked scene takes
// taps on its own buttons; a menu or title card with no button takes none).
// Being stuck is fine while something that will end
// is under way: a line shows or starts, a director or tree starts, steps on or
// ends, a director's step timer or a delayed call of it counts down, a character
// walks, the scene fades, loads or changes, an event or an item is recorded.
// A soft-lock is being stuck with none of that for more than 60 s of game time,
// or being stuck at all for more than 20 minutes (a sequence that never ends
// though it keeps busy).
#include <string>

namespace platform {
class Run;
}

namespace game {
class Idirectable;
}

namespace soak {

class StallWatch {
 public:
  static constexpr double kStillLimit = 60.0;
  static constexpr double kStuckLimit = 20 * 60.0;

  // Once per frame, after it.
  void frame(platform::Run& run, double now);
  // Something the hooks heard: a line, an event, an item.
  void progress(double now) { last_progress_ = now; }
  // A new run, or a new session: nothing carried over.
  void reset();

  // Why the game is a soft-lock now, or "".
  const std::string& locked() const { return locked_; }
  // Whether the player could act at the last frame.
  bool player_can_act() const { return stuck_since_ < 0; }

 private:
  bool stuck(platform::Run& run) const;
  bool moving(platform::Run& run);

  double stuck_since_ = -1;
  double last_progress_ = 0;
  std::string scene_;
  const void* director_ = nullptr;
  const void* tree_ = nullptr;
  int step_ = -1;
  float timer_ = 0;
  std::string line_;
  std::string locked_;
  long long taps_checked_frame_ = -1000;
  bool tappable_ = true;
};

}  // namespace soak
