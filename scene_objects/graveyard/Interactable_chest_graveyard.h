#pragma once
// The chest at the graveyard, there once the pig has carried it up.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_chest_graveyard : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_chest_graveyard, Interactable_object)

 public:
  void scene_start() override;
};

}  // namespace game
