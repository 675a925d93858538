#pragma once
// On the hooking animation with the double of the player: its clip shuts the
// dog house door and, at its end, sends the player to hold it.
#include "platform/core/component.h"

namespace game {

class Interactable_dog_house_door;

class cidcane_script : public platform::Component {
  MURKMOOR_COMPONENT(cidcane_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<cidcane_script>& c);

  platform::Ref<Interactable_dog_house_door> doorscript;

  void close_door();
  void end_movie();
};

}  // namespace game
