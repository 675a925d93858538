/*
 * Separates the game from a store's services with plain value structs and one abstract class.
 * Requests with a callback report through it, as a success flag, a flag with text, or a vector of
 * records, while the screen calls return nothing.
 */
#pragma once
// The engine's social-platform interface, as a store's adapter presents itself to
// the game: the local user, sign-in, achievement progress and descriptions,
// leaderboards and scores, friends and users, and the achievements and
// leaderboard screens. Members in the interface's slot order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

struct social_local_user {
  std::string id;
  std::string userName;
  bool authenticated = false;
};
struct social_user_profile {
  std::string id;
  std::string userName;
};
// Progress and completion are separate values: setting percentCompleted to 100 does not by itself
// set completed.
struct social_achievement {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
};
struct social_achievement_description {
  std::string id;
  std::string title;
};
struct social_leaderboard {
  std::string id;
};
struct social_score {
  std::string leaderboardID;
  std::int64_t value = 0;
};

class social_platform {
 public:
  using result_callback = std::function<void(bool)>;

  // Virtual so that an adapter can be deleted through a pointer to this interface.
  virtual ~social_platform() = default;

  // Returns a reference, so an adapter has to keep a user object alive even while nobody is signed
  // in; the authenticated flag tells the two states apart.
  virtual social_local_user& localUser() = 0;
  virtual void ReportProgress(const std::string& achievementID, double progress,
                              result_callback callback) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void Authenticate(social_local_user& user, result_callback callback) = 0;
  virtual bool GetLoading(const social_leaderboard& board) = 0;
  // Chosen over the other Authenticate by the callback's parameters: a lambda taking (bool, const
  // std::string&) lands here, one taking just a bool lands there.
  virtual void Authenticate(social_local_user& user,
                            std::function<void(bool, const std::string&)> callback) = 0;
  // Returned by value, so changing the result does not touch anything the adapter holds.
  virtual social_achievement CreateAchievement() = 0;
  virtual social_leaderboard CreateLeaderboard() = 0;
  virtual void LoadAchievementDescriptions(
      std::function<void(const std::vector<social_achievement_description>&)> callback) = 0;
  virtual void LoadAchievements(
      std::function<void(const std::vector<social_achievement>&)> callback) = 0;
  virtual void LoadFriends(social_local_user& user, result_callback callback) = 0;
  virtual void LoadScores(social_leaderboard& board, result_callback callback) = 0;
  // Takes a board id and delivers the scores themselves, whereas the overload above takes a board
  // object and reports just a flag.
  virtual void LoadScores(const std::string& leaderboardID,
                          std::function<void(const std::vector<social_score>&)> callback) = 0;
  virtual void LoadUsers(const std::vector<std::string>& userIDs,
                         std::function<void(const std::vector<social_user_profile>&)> callback) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& board,
                           result_callback callback) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace game
