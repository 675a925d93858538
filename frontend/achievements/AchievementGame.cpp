/*
 * Builds an achievement with no progress taken or reported; one that needs 0 steps counts as
 * unlocked at once.
 */
#include "frontend/achievements/AchievementGame.h"

#include <utility>

namespace game {

AchievementGame::AchievementGame(std::string nameAchievement, std::string idAchievement,
                                 std::int32_t stepsAchievement)
    : name(std::move(nameAchievement)), id(std::move(idAchievement)), steps(stepsAchievement) {}

}  // namespace game
