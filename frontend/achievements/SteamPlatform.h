#pragma once
// Steam presented as the engine's social platform: achievement progress, the
// store's overlays and its achievement-stored notification. Nothing in the game
// creates it; it is kept for a desktop edition that reports through the social
// platform. Its members call Steam without testing whether Steam is initialised
// (the layer refuses, logged, when it is not). The twelve members the store has
// no use for fail at once with the standard not-implemented error
// (std::logic_error), which nothing in the game catches: never call them.
#include <cstdint>
#include <string>

#include "frontend/achievements/social_platform.h"
#include "platform/services/steam_layer.h"

namespace platform {
class Run;
}

namespace game::Steam {

class SteamPlatform : public social_platform {
 public:
  static constexpr const char* StatisticsOption = "Stats";
  static constexpr const char* AchievementsOption = "Achievements";
  // The store's recommendation page of a game; the game id follows it.
  static constexpr const char* RateLink =
      "https://store.steampowered.com/recommended/recommendgame/";

  // The game id of an app: the app id in the low 24 bits, type "app", no mod.
  static std::uint64_t game_id_of(std::uint32_t app_id);

  // Takes the app's game id and listens for stored achievements when Steam is
  // initialised; otherwise holds a game id of 0 and listens for nothing.
  explicit SteamPlatform(platform::Run& run);
  ~SteamPlatform() override;
  SteamPlatform(const SteamPlatform&) = delete;
  SteamPlatform& operator=(const SteamPlatform&) = delete;

  std::uint64_t _cGameId = 0;

  void ResetAllStats(bool achievementsToo);
  void ShowStatisticsOverlay();
  void ShowRateOverlay();
  void ShowShareOverlay();
  void ShowDlcOverlay();
  void OnAchievementStored(const platform::AchievementStored& notification);

  // The social platform. Progress 100 sets the achievement, any other sets the
  // statistic of that name; the callback is never called.
  social_local_user& localUser() override;
  void ReportProgress(const std::string& achievementID, double progress,
                      result_callback callback) override;
  void ShowAchievementsUI() override;
  void Authenticate(social_local_user& user, result_callback callback) override;
  bool GetLoading(const social_leaderboard& board) override;
  void Authenticate(social_local_user& user,
                    std::function<void(bool, const std::string&)> callback) override;
  social_achievement CreateAchievement() override;
  social_leaderboard CreateLeaderboard() override;
  void LoadAchievementDescriptions(
      std::function<void(const std::vector<social_achievement_description>&)> callback) override;
  void LoadAchievements(
      std::function<void(const std::vector<social_achievement>&)> callback) override;
  void LoadFriends(social_local_user& user, result_callback callback) override;
  void LoadScores(social_leaderboard& board, result_callback callback) override;
  void LoadScores(const std::string& leaderboardID,
                  std::function<void(const std::vector<social_score>&)> callback) override;
  void LoadUsers(const std::vector<std::string>& userIDs,
                 std::function<void(const std::vector<social_user_profile>&)> callback) override;
  void ReportScore(std::int64_t score, const std::string& board, result_callback callback) override;
  void ShowLeaderboardUI() override;

 private:
  platform::Run& run_;
  int subscription_ = 0;
};

}  // namespace game::Steam
