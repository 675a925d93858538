#pragma once
// The scripted player grab: what was pending is dropped, the player plays
// "grab", and "end_grab" follows after a delay; then the given action runs
// (giving the item, recording the event, continuing a script).
#include <functional>

#include "platform/core/component.h"

namespace game {

class Game_Character;

class scripted_grab : public platform::Component {
  MURKMOOR_COMPONENT(scripted_grab, platform::Component)

 public:
  static void describe(platform::ClassBuilder<scripted_grab>& c);
  static constexpr float default_delay = 0.5f;

  // Sits on the character's object; a grab started while one is pending
  // replaces its action.
  static void start(Game_Character& who, std::function<void()> then = {},
                    float delay = default_delay);
  void end_grab();

 private:
  std::function<void()> then_;
};

// The same on the player character; false when there is none.
bool player_grab_then(std::function<void()> then = {}, float delay = scripted_grab::default_delay);

}  // namespace game
