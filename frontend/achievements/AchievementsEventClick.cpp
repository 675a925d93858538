/*
 * Forwards a chosen verb, together with the object's configured message, to the achievement rules.
 */
#include "frontend/achievements/AchievementsEventClick.h"

#include "frontend/achievements/AchievementsEventlistener.h"

namespace game {

void AchievementsEventClick::describe(platform::ClassBuilder<AchievementsEventClick>& c) {
  c.field("eventMessage", &AchievementsEventClick::eventMessage)
      .op("EventClick", &AchievementsEventClick::EventClick);
}

void AchievementsEventClick::EventClick(const std::string& action) {
  // The false marks this as a hotspot event; line keys enter the same rules with true.
  if (!eventMessage.empty()) AchievementsEventlistener::EventExecute(eventMessage, false, action);
}

MURKMOOR_REGISTER_COMPONENT(AchievementsEventClick)

}  // namespace game
