/*
 * Gives a run its desktop settings and answers the game's Steam calls locally. The calls that act
 * on the store write a trace line of kind "steam" and return true. Achievement names pass through
 * two lists: set_achievement fills the first, store_stats moves it into the second, and
 * take_achievements_stored empties that, so a name cannot be taken before a store.
 */
#include "desktop_edition.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/root/root.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/services/display.h"

namespace app {

bool DesktopSteam::trace(const std::string& call) {
  run_.log().trace("steam", call);
  return true;
}

bool DesktopSteam::set_achievement(const std::string& name) {
  set_since_store_.push_back(name);
  return trace("set_achievement " + name);
}

bool DesktopSteam::clear_achievement(const std::string& name) {
  return trace("clear_achievement " + name);
}

bool DesktopSteam::set_stat(const std::string& name, float value) {
  char number[32];
  std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
  return trace("set_stat " + name + " " + number);
}

bool DesktopSteam::request_current_stats() {
  return trace("request_current_stats");
}

bool DesktopSteam::store_stats() {
  for (std::string& name : set_since_store_) stored_.push_back({kAppId, std::move(name)});
  // The names were moved out, so without this the next store would send the moved-from strings
  // again.
  set_since_store_.clear();
  return trace("store_stats");
}

bool DesktopSteam::reset_all_stats(bool achievements_too) {
  return trace(std::string("reset_all_stats ") + (achievements_too ? "True" : "False"));
}

bool DesktopSteam::activate_overlay(const std::string& dialog) {
  return trace("overlay " + dialog);
}

bool DesktopSteam::activate_overlay_to_web_page(const std::string& url) {
  return trace("overlay web page " + url);
}

bool DesktopSteam::activate_overlay_to_store(std::uint32_t app_id, int flag) {
  return trace("overlay store " + std::to_string(app_id) + " " + std::to_string(flag));
}

std::vector<platform::AchievementStored> DesktopSteam::take_achievements_stored() {
  // Leaves an empty list behind, so a notification is handed out once.
  return std::exchange(stored_, {});
}

void set_up_desktop_edition(platform::Run& run) {
  // The object handed over keeps a reference to this run and must not outlive it.
  run.steam().install(std::make_unique<DesktopSteam>(run));
  // A monitor's modes at 60 Hz, up to the run's screen size.
  platform::Display& display = run.display();
  std::vector<platform::Resolution> modes;
  for (platform::Resolution r :
       {platform::Resolution{1280, 720, 60}, platform::Resolution{1600, 900, 60},
        platform::Resolution{1920, 1080, 60}})
    if (r.width <= display.device_width() && r.height <= display.device_height())
      modes.push_back(r);
  // The list has to end with the display's own size. At 1600x900 the second mode already matches
  // and nothing is added; at 1366x768 only 1280x720 fits, so 1366x768 is appended. The empty test
  // comes first because back() needs an element.
  if (modes.empty() || modes.back().width != display.device_width() ||
      modes.back().height != display.device_height())
    modes.push_back({display.device_width(), display.device_height(), 60});
  display.set_resolutions(std::move(modes));
  run.input().set_touch_screen(false);
  game::root::state().desktop_build = true;
}

}  // namespace app
