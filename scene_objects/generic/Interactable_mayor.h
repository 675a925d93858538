#pragma once
// A character hotspot that is a class of its own: the mayor starts as the scene
// placed him.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_mayor : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_mayor, Interactable_actor)
 public:
  void scene_start() override {}
};

}  // namespace game
