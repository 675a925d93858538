/*
 * Passes recorded achievement names to the Steam layer, either singly on request or as one delayed
 * batch. At scene start the recorded names are fetched, which may arm the timer, and then the test
 * achievements are cleared; frame_update counts the timer down and sends the batch through
 * report_achievement. The pending flag and the timer are the state these steps share.
 */
#include "frontend/achievements/achievements_listener.h"

#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "platform/run.h"
#include "platform/services/steam_layer.h"

namespace game {

void achievements_listener::describe(platform::ClassBuilder<achievements_listener>& c) {
  c.field("game_api", &achievements_listener::game_api)
      .required("game_api", "the listener reaches Steam through the scene's Steam connection")
      .op("get_achievements", &achievements_listener::get_achievements)
      .op("clear_achiev", &achievements_listener::clear_achiev)
      .op("report_achievement", &achievements_listener::report_achievement);
}

void achievements_listener::on_create() {
  root_state& s = root::state();
  // The first listener keeps the slot. Returning here matters: falling through would register a
  // listener whose object is being destroyed.
  if (achievements_listener* other = s.achiev_listener.get(); other && other != this) {
    object().destroy();
    return;
  }
  s.achiev_listener = this;
}

void achievements_listener::scene_start() {
  get_achievements();
  clear_achiev();
}

void achievements_listener::get_achievements() {
  const std::size_t old_count = achievements.size();
  achievements = saveload_bh::get_all_achievements();
  // A changed count is what arms the report. The list starts empty, so two recorded names give 2
  // against 0 and start the timer; fetching two names again later leaves it alone.
  if (achievements.size() != old_count && !achievements.empty()) {
    unreported_achievements_checked = false;
    timer_report_achievements = timer_report_achievements_default;
  }
}

void achievements_listener::clear_achiev() {
  if (steam_connection* api = game_api.get())
    api->clear_achiev();
  else
    run().log().error("achievements listener on '" + object().name() +
                      "' has no Steam connection to clear the test achievements with");
}

void achievements_listener::report_achievement(const std::string& name) {
  if (!check_api_working()) return;
  run().steam().set_achievement(name);
  run().steam().store_stats();
}

bool achievements_listener::check_api_working() const {
  const steam_connection* api = game_api.get();
  return api && api->api_is_initialized();
}

void achievements_listener::frame_update() {
  if (unreported_achievements_checked) return;
  // With frames of 0.25 s the timer goes 0.75, 0.5, 0.25, 0, and the fourth frame reports, since 0
  // is no longer above 0.
  timer_report_achievements -= run().delta_time();
  if (timer_report_achievements > 0) return;
  run().log().info("trying to report achievements...");
  if (check_api_working()) {
    for (const std::string& name : achievements) report_achievement(name);
    run().log().info("achiev reported");
  }
  // One attempt: names not reported now are not tried again.
  unreported_achievements_checked = true;
}

MURKMOOR_REGISTER_COMPONENT(achievements_listener)

}  // namespace game
