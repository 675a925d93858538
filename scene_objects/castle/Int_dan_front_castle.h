#pragma once
// Dan as a teapot before the castle: he talks through his tree, and every item
// offered to him gets the same two lines.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Int_dan_front_castle : public Interactable_actor {
  MURKMOOR_COMPONENT(Int_dan_front_castle, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Int_dan_front_castle>& c);

  void cant_use_item_action() override;
};

}  // namespace game
