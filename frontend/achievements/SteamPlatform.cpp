/*
 * Forwards statistics, overlay and achievement calls to the run's Steam layer. Construction
 * settles the shared state: with Steam initialised it stores the game id and a subscription whose
 * notes go to OnAchievementStored, and the destructor ends that subscription. The remaining
 * members of the social platform throw std::logic_error through one helper.
 */
#include "frontend/achievements/SteamPlatform.h"

#include <stdexcept>

#include "platform/core/run.h"

namespace game::Steam {

namespace {
// Being noreturn, it lets members that promise a value or a reference end without a return
// statement.
[[noreturn]] void not_implemented() {
  throw std::logic_error("The method or operation is not implemented.");
}
}  // namespace

std::uint64_t SteamPlatform::game_id_of(std::uint32_t app_id) {
  // Keeps the low 24 bits: app id 0x01000005 gives 5, while an id below 0x1000000 is returned
  // unchanged.
  return static_cast<std::uint64_t>(app_id & 0xFFFFFFu);
}

SteamPlatform::SteamPlatform(platform::Run& run) : run_(run) {
  platform::SteamLayer& steam = run_.steam();
  if (!steam.initialized()) return;
  const std::uint32_t app_id = steam.get_app_id();
  _cGameId = game_id_of(app_id);
  run_.log().info("AppID:" + std::to_string(app_id));
  // The handler captures this, so the object must stay at its address and the subscription has to
  // end before it dies.
  subscription_ = steam.subscribe_achievement_stored(
      [this](const platform::AchievementStored& note) { OnAchievementStored(note); });
}

SteamPlatform::~SteamPlatform() {
  // 0 means the constructor subscribed to nothing.
  if (subscription_ != 0) run_.steam().unsubscribe(subscription_);
}

void SteamPlatform::ResetAllStats(bool achievementsToo) {
  run_.steam().reset_all_stats(achievementsToo);
}

void SteamPlatform::ShowStatisticsOverlay() {
  run_.steam().activate_overlay(StatisticsOption);
}

void SteamPlatform::ShowRateOverlay() {
  // Appends the decimal game id, which is 0 if Steam was not initialised at construction.
  run_.steam().activate_overlay_to_web_page(RateLink + std::to_string(_cGameId));
}

void SteamPlatform::ShowShareOverlay() {
  run_.log().info("ShowShareOverlay");
}

void SteamPlatform::ShowDlcOverlay() {
  platform::SteamLayer& steam = run_.steam();
  steam.activate_overlay_to_store(steam.get_app_id(), 0);
}

void SteamPlatform::OnAchievementStored(const platform::AchievementStored& notification) {
  // Notes for another game are ignored.
  if (notification.game_id != _cGameId) return;
  run_.log().info("OnAchievementStored: achievement '" + notification.name + "' unlocked");
}

void SteamPlatform::ReportProgress(const std::string& achievementID, double progress,
                                   result_callback /*callback*/) {
  platform::SteamLayer& steam = run_.steam();
  // Only exactly 100.0 sets the achievement; 99.5 goes to the statistic as 99.5f.
  if (progress == 100.0)
    steam.set_achievement(achievementID);
  else
    steam.set_stat(achievementID, static_cast<float>(progress));
  steam.request_current_stats();
  // Steam keeps a set value local until the statistics are stored, so this has to follow the set
  // calls above.
  steam.store_stats();
}

void SteamPlatform::ShowAchievementsUI() {
  run_.steam().activate_overlay(AchievementsOption);
}

social_local_user& SteamPlatform::localUser() {
  not_implemented();
}
void SteamPlatform::Authenticate(social_local_user&, result_callback) {
  not_implemented();
}
bool SteamPlatform::GetLoading(const social_leaderboard&) {
  not_implemented();
}
void SteamPlatform::Authenticate(social_local_user&,
                                 std::function<void(bool, const std::string&)>) {
  not_implemented();
}
social_achievement SteamPlatform::CreateAchievement() {
  not_implemented();
}
social_leaderboard SteamPlatform::CreateLeaderboard() {
  not_implemented();
}
void SteamPlatform::LoadAchievementDescriptions(
    std::function<void(const std::vector<social_achievement_description>&)>) {
  not_implemented();
}
void SteamPlatform::LoadAchievements(std::function<void(const std::vector<social_achievement>&)>) {
  not_implemented();
}
void SteamPlatform::LoadFriends(social_local_user&, result_callback) {
  not_implemented();
}
void SteamPlatform::LoadScores(social_leaderboard&, result_callback) {
  not_implemented();
}
void SteamPlatform::LoadScores(const std::string&,
                               std::function<void(const std::vector<social_score>&)>) {
  not_implemented();
}
void SteamPlatform::LoadUsers(const std::vector<std::string>&,
                              std::function<void(const std::vector<social_user_profile>&)>) {
  not_implemented();
}
void SteamPlatform::ReportScore(std::int64_t, const std::string&, result_callback) {
  not_implemented();
}
void SteamPlatform::ShowLeaderboardUI() {
  not_implemented();
}

}  // namespace game::Steam
