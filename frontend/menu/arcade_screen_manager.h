#pragma once
// The end screen: marks the game as won once, saves it without touching its
// scene, time or screenshot, shows the run's numbers, and after a wait returns
// to the main menu on a tap or the back key.
#include <string>

#include "platform/core/component.h"

namespace platform {
class UiText;
}

namespace game {

class arcade_screen_manager : public platform::Component {
  MURKMOOR_COMPONENT(arcade_screen_manager, platform::Component)

 public:
  static void describe(platform::ClassBuilder<arcade_screen_manager>& c);

  static constexpr const char* event_won = "game_won";

  platform::Ref<platform::UiText> txt_total_score;
  platform::Ref<platform::UiText> txt_ghost;
  platform::Ref<platform::UiText> txt_times_played;
  platform::Ref<platform::UiText> txt_ghostq;
  bool change_started = false;
  float cd_enable_change = 10;  // seconds before input is taken

  void on_create() override;
  void scene_start() override;
  void frame_update() override;
  // The return to the main menu; starts once.
  void change_scene();
};

}  // namespace game
