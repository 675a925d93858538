#pragma once
// The castle's door seen from outside: a door into the hall until act 2, when
// Vigo has the castle and it is only something to look at.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_front_castle_door : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_front_castle_door, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_front_castle_door>& c);

  void scene_start() override;
};

}  // namespace game
