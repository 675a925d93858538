#pragma once
// Developer component whose operations are bound to buttons: open the
// achievements screen, unlock an achievement by name.
#include <string>

#include "platform/core/component.h"

namespace game {

class TestAchievements : public platform::Component {
  MURKMOOR_COMPONENT(TestAchievements, platform::Component)

 public:
  static void describe(platform::ClassBuilder<TestAchievements>& c);

  void ShowAchievementsUI();
  void UnlockingAchievement(const std::string& name);
};

}  // namespace game
