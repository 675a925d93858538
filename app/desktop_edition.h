#pragma once
// The desktop edition of a run (`murkmoor --desktop`): a mouse instead of the
// touch screen, a display that offers several resolutions, the build switch that
// leaves the touch build off at start-up, and a local stand-in for Steam, so the
// Steam layer is initialised and every call to the store shows in the trace
// ("steam set_achievement NAME", "steam store_stats", ...).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/steam_layer.h"

namespace platform {
class Run;
}

namespace app {

// Answers every call with success and traces it; a store of the statistics sends
// one stored notification per achievement set since the last store.
class DesktopSteam : public platform::SteamApi {
 public:
  static constexpr std::uint32_t kAppId = 9999990;

  explicit DesktopSteam(platform::Run& run) : run_(run) {}

  bool set_achievement(const std::string& name) override;
  bool clear_achievement(const std::string& name) override;
  bool set_stat(const std::string& name, float value) override;
  bool request_current_stats() override;
  bool store_stats() override;
  bool reset_all_stats(bool achievements_too) override;
  bool activate_overlay(const std::string& dialog) override;
  bool activate_overlay_to_web_page(const std::string& url) override;
  bool activate_overlay_to_store(std::uint32_t app_id, int flag) override;
  std::uint32_t app_id() override { return kAppId; }
  std::vector<platform::AchievementStored> take_achievements_stored() override;

 private:
  bool trace(const std::string& call);

  platform::Run& run_;
  std::vector<std::string> set_since_store_;
  std::vector<platform::AchievementStored> stored_;
};

// Before the first scene loads.
void set_up_desktop_edition(platform::Run& run);

}  // namespace app
