#pragma once
// The desktop edition's achievements listener: one per run, registered as the
// game's listener (`root.achiev_listener`), through which every newly recorded
// achievement goes to Steam at once (`root.add_achievement`). When its scene
// starts it clears the store's test achievements and takes the names recorded so
// far; one second later it reports them, once. Steam is reached only while it is
// initialised, except for those clears, which the layer refuses (logged) when not.
#include <string>
#include <vector>

#include "frontend/achievements/steam_connection.h"
#include "platform/core/component.h"

namespace game {

class achievements_listener : public platform::Component {
  MURKMOOR_COMPONENT(achievements_listener, platform::Component)

 public:
  static void describe(platform::ClassBuilder<achievements_listener>& c);

  static constexpr float timer_report_achievements_default = 1.0f;

  std::vector<std::string> achievements;        // the names taken when it started
  bool unreported_achievements_checked = true;  // no report pending
  float timer_report_achievements = 1;          // seconds until the pending report
  platform::Ref<steam_connection> game_api;     // required in the scene

  // A second live listener removes its own object; otherwise this one registers.
  void on_create() override;
  void scene_start() override;
  void frame_update() override;

  void get_achievements();
  void clear_achiev();
  void report_achievement(const std::string& name);
  bool check_api_working() const;
};

}  // namespace game
