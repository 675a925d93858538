#pragma once
// Mr. Rodriguez, the giant vegetable monster of the resistance: there in act
// 2, called by his name once he has introduced himself.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_vm : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_vm, Interactable_actor)

 public:
  void scene_start() override;
  void special_mouseenter_function() override;
};

}  // namespace game
