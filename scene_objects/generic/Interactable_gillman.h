#pragma once
// A character hotspot that is a class of its own and adds nothing but the usual
// emptied-at-start check.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_gillman : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_gillman, Interactable_actor)
 public:
  void scene_start() override { check_start_disapear(); }
};

}  // namespace game
