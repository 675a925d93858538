/*
 * Passes a menu click on to the shared SocialManager and keeps no state itself.
 */
#include "frontend/achievements/btn_achievements.h"

#include "frontend/achievements/SocialManager.h"

namespace game {

void btn_achievements::pointer_click() {
  SocialManager::Instance()->ShowAchievementsUI();
}

MURKMOOR_REGISTER_COMPONENT(btn_achievements)

}  // namespace game
