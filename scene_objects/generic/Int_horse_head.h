#pragma once
// A hotspot that is a class of its own and adds nothing but the usual
// emptied-at-start check.
#include "engine/interaction/Interactable_actor.h"
#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_horse_head : public Interactable_object {
  MURKMOOR_COMPONENT(Int_horse_head, Interactable_object)
 public:
  void scene_start() override { check_start_disapear(); }
};

}  // namespace game
