#pragma once
// One stored achievement: its name (the key the rules and hooks use), its id in
// the game services, the steps it needs, the steps taken on this device and the
// steps whose report the services confirmed.
#include <cstdint>
#include <string>

namespace game {

class AchievementGame {
 public:
  AchievementGame(std::string nameAchievement, std::string idAchievement,
                  std::int32_t stepsAchievement);

  std::string name;
  std::string id;
  std::int32_t steps = 0;
  std::int32_t currentStep = 0;
  std::int32_t stepsSend = 0;

  bool unlocked() const { return currentStep >= steps; }

  friend bool operator==(const AchievementGame&, const AchievementGame&) = default;
};

}  // namespace game
