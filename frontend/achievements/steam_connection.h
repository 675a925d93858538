#pragma once
// The game's side of the run's Steam connection, the desktop store's layer: a
// scene component that others reference (the achievements listener's
// `game_api`), with the few operations the game adds to the connection. On the
// touch build Steam is never initialised and the layer refuses every call with a
// log line, so these change nothing there.
#include <string>

#include "platform/core/component.h"

namespace game {

class steam_connection : public platform::Component {
  MURKMOOR_COMPONENT(steam_connection, platform::Component)

 public:
  static void describe(platform::ClassBuilder<steam_connection>& c);

  // Achievements of the store's own tests, cleared whenever a listener starts.
  static constexpr const char* test_achievements[] = {"test_id", "test_achiev_stat_10",
                                                      "test_achiev_stat_20"};

  bool api_is_initialized() const;
  // Clears the test achievements, in order, initialised or not.
  void clear_achiev() { ClearAchiev(); }
  static void ClearAchiev();
  // Sets the achievement, then stores the statistics; results are not looked at.
  void set_achievement(const std::string& name);
  // The same, with a log line before and one with the set's result.
  static void SetAchievement(const std::string& name);
};

}  // namespace game
