#pragma once
// The animation relay of Gillman's headphones-off gesture: its clip turns the
// radio off.
#include "platform/core/component.h"

namespace game {

class Interactable_radio;

class animationscript_turnoff_radio : public platform::Component {
  MURKMOOR_COMPONENT(animationscript_turnoff_radio, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animationscript_turnoff_radio>& c);

  platform::Ref<Interactable_radio> radio;

  void turnoff_radio();
};

}  // namespace game
