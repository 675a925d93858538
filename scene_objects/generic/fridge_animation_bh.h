#pragma once
// On the fridge's body: the opening and closing clips end the fridge's line
// when they reach their events.
#include "platform/core/component.h"

namespace game {

class Interactable_fridge;

class fridge_animation_bh : public platform::Component {
  MURKMOOR_COMPONENT(fridge_animation_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<fridge_animation_bh>& c);

  platform::Ref<Interactable_fridge> _script;

  void fridge_talk();
  void door_is_closed();
};

}  // namespace game
