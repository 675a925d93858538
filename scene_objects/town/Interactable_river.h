#pragma once
// The river outside the tavern: the use verb is refused with its chapter I line.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_river : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_river, Interactable_object)

 public:
  void scene_start() override;
};

}  // namespace game
