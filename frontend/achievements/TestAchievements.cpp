/*
 * Publishes two operations by name and passes each to the store from SocialManager::Instance,
 * which is created on demand; unlocking a name that is not in its list changes no progress.
 */
#include "frontend/achievements/TestAchievements.h"

#include "frontend/achievements/SocialManager.h"

namespace game {

void TestAchievements::describe(platform::ClassBuilder<TestAchievements>& c) {
  c.op("ShowAchievementsUI", &TestAchievements::ShowAchievementsUI)
      .op("UnlockingAchievement", &TestAchievements::UnlockingAchievement);
}

void TestAchievements::ShowAchievementsUI() {
  SocialManager::Instance()->ShowAchievementsUI();
}

void TestAchievements::UnlockingAchievement(const std::string& name) {
  SocialManager::Instance()->UnlockingAchievement(name);
}

MURKMOOR_REGISTER_COMPONENT(TestAchievements)

}  // namespace game
