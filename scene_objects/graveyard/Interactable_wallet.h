#pragma once
// The wallet the mongoose drops: its own pick-up, and the key that was in it.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_wallet : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_wallet, Interactable_object)

 public:
  void complete_use_action() override;
};

}  // namespace game
