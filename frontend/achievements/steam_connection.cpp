/*
 * Forwards the game's few achievement operations to the current run's Steam layer. Setting an
 * achievement is followed by storing the statistics, and the component holds no connection state
 * of its own.
 */
#include "frontend/achievements/steam_connection.h"

#include "platform/run.h"
#include "platform/services/steam_layer.h"

namespace game {

namespace {
// Looked up at each call, so the static operations work without a component and no reference to an
// earlier run's layer is kept.
platform::SteamLayer& steam() {
  return platform::Run::current().steam();
}
}  // namespace

void steam_connection::describe(platform::ClassBuilder<steam_connection>& c) {
  c.op("clear_achiev", &steam_connection::clear_achiev)
      .op("set_achievement", &steam_connection::set_achievement);
}

bool steam_connection::api_is_initialized() const {
  return steam().initialized();
}

void steam_connection::ClearAchiev() {
  for (const char* name : test_achievements) steam().clear_achievement(name);
}

void steam_connection::set_achievement(const std::string& name) {
  steam().set_achievement(name);
  steam().store_stats();
}

void steam_connection::SetAchievement(const std::string& name) {
  platform::Log& log = platform::Run::current().log();
  log.info("Achievement name:" + name);
  const bool done = steam().set_achievement(name);
  log.info(std::string("SetAchievement:") + (done ? "True" : "False"));
  steam().store_stats();
}

MURKMOOR_REGISTER_COMPONENT(steam_connection)

}  // namespace game
