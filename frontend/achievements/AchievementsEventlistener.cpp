/*
 * Shared steps for achievements that need several things done. record_key notes each one as a
 * numbered variable in the saved game, all_variables tests whether the whole set is there, and
 * unlock_once passes the result to the store.
 */
#include "frontend/achievements/AchievementsEventlistener.h"

#include "engine/root/root.h"
#include "frontend/achievements/SocialManager.h"

namespace game {

void AchievementsEventlistener::describe(platform::ClassBuilder<AchievementsEventlistener>& c) {
  c.op("TalkAboutEverything", &AchievementsEventlistener::TalkAboutEverything);
}

std::string AchievementsEventlistener::variable_name(std::string_view achievement, int n) {
  std::string number = std::to_string(n);
  // Pads to two digits: 1 gives "01", 12 stays "12".
  if (number.size() < 2) number.insert(0, 1, '0');
  return std::string(achievement) + number;
}

void AchievementsEventlistener::record_key(std::string_view achievement,
                                           const std::vector<std::string>& keys,
                                           const std::string& name) {
  // The position in keys fixes the number, so reordering the list would change what variables in
  // existing saves stand for.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (name == keys[i]) root::AddVariable(variable_name(achievement, static_cast<int>(i) + 1));
}

bool AchievementsEventlistener::all_variables(std::string_view achievement, int count) {
  // Numbering starts at 1 as in record_key; a count of 0 yields true.
  for (int n = 1; n <= count; ++n)
    if (!root::IsVariable(variable_name(achievement, n))) return false;
  return true;
}

void AchievementsEventlistener::unlock_once(const std::string& achievement) {
  SocialManager* store = SocialManager::Instance();
  if (!store->IsAchievement(achievement)) store->UnlockingAchievement(achievement);
}

MURKMOOR_REGISTER_COMPONENT(AchievementsEventlistener)

}  // namespace game
