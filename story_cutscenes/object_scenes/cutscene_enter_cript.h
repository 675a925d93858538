#pragma once
// The first entry into the crypt: the Romeros tell the player what they need,
// in thirty lines, once per game.
#include <string>

#include "platform/core/component.h"

namespace game {

class cutscene_enter_cript : public platform::Component {
  MURKMOOR_COMPONENT(cutscene_enter_cript, platform::Component)

 public:
  static void describe(platform::ClassBuilder<cutscene_enter_cript>& c);

  std::string eventname = "cidknowromerocript";

  void scene_start() override;
};

}  // namespace game
