/*
 * At scene start, records the win, saves, and fills four texts with numbers worked out from the
 * times-played count. Frame updates then run down a wait before they read input, and
 * change_started keeps the exit to a single scene change.
 */
#include "frontend/menu/arcade_screen_manager.h"

#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/sound/music_manager.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "platform/input/input.h"
#include "platform/run.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {

void show_number(const platform::Ref<platform::UiText>& text, int value) {
  if (text) text->set_text(std::to_string(value));
}

}  // namespace

void arcade_screen_manager::describe(platform::ClassBuilder<arcade_screen_manager>& c) {
  c.field("txt_total_score", &arcade_screen_manager::txt_total_score)
      .field("txt_ghost", &arcade_screen_manager::txt_ghost)
      .field("txt_times_played", &arcade_screen_manager::txt_times_played)
      .field("txt_ghostq", &arcade_screen_manager::txt_ghostq)
      .field("change_started", &arcade_screen_manager::change_started)
      .field("cd_enable_change", &arcade_screen_manager::cd_enable_change)
      .op("change_scene", &arcade_screen_manager::change_scene);
}

void arcade_screen_manager::on_create() {
  music_manager::stop_music();
}

void arcade_screen_manager::scene_start() {
  // The event guards the achievement, so reaching this screen again in a game already won does not
  // add it twice. Both are added before save_game runs.
  if (!root::get_event(event_won)) {
    root::add_event(event_won);
    root::add_achievement("times_played_achiev");
  }
  root::save_game("end");
  AchievementsEventlistener::EndGame();
  const int n = saveload_bh::get_times_played();
  show_number(txt_times_played, n);
  show_number(txt_ghostq, 2 * n);
  show_number(txt_ghost, 200);
  // The total is n + 2n * 200, which is 401n: for n = 3 the texts show 3, 6, 200 and 1203.
  show_number(txt_total_score, 401 * n);
  if (screen_fade_bh* fader = root::state().screen_fader.get()) fader->seek_target(&object());
}

void arcade_screen_manager::frame_update() {
  // The frame that brings the wait to zero still returns, so input is first read on the next one.
  if (cd_enable_change > 0) {
    cd_enable_change -= run().delta_time();
    return;
  }
  platform::Input& input = run().input();
  if (input.key_pressed("escape")) change_scene();
  if (input.pressed(platform::PointerButton::primary)) change_scene();
}

void arcade_screen_manager::change_scene() {
  // Escape and a tap in the same frame both call this; the second call stops here.
  if (change_started) return;
  change_started = true;
  root::change_scene("main_menu", true, true);
}

MURKMOOR_REGISTER_COMPONENT(arcade_screen_manager)

}  // namespace game
