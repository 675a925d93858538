#pragma once
// On a hotspot's object: each verb chosen on the hotspot sends its event message
// to the achievement rules.
#include <string>

#include "engine/hooks/Ihotspot_event_relay.h"
#include "platform/core/component.h"

namespace game {

class AchievementsEventClick : public platform::Component, public Ihotspot_event_relay {
  MURKMOOR_COMPONENT(AchievementsEventClick, platform::Component)

 public:
  static void describe(platform::ClassBuilder<AchievementsEventClick>& c);

  std::string eventMessage;

  // The verb: "grab", "use_item", "cant_use_item", "look" or "talk". An empty message sends
  // nothing.
  void EventClick(const std::string& action) override;
};

}  // namespace game
