#pragma once
// A pile of underworld gold: coins can be taken any number of times, but each
// take first puts the handful held back, so no more than one handful is ever
// held. After a take its opening line changes to the swap.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_pileofgold : public Interactable_object {
  MURKMOOR_COMPONENT(Int_pileofgold, Interactable_object)

 public:
  void scene_start() override;
  void grab_item() override;

 private:
  void use_swap_line();
};

}  // namespace game
