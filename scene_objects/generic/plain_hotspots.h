#pragma once
// Hotspots that are classes of their own and add nothing but how they start:
// all but the mayor run the usual emptied-at-start check; the mayor starts as
// the scene placed him.
#include "engine/interaction/Interactable_actor.h"
#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_horse_head : public Interactable_object {
  MURKMOOR_COMPONENT(Int_horse_head, Interactable_object)
 public:
  void scene_start() override { check_start_disapear(); }
};

class Interactable_hammerman : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_hammerman, Interactable_object)
 public:
  void scene_start() override { check_start_disapear(); }
};

class Interactable_jeanpier : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_jeanpier, Interactable_object)
 public:
  void scene_start() override { check_start_disapear(); }
};

class Interactable_gillman : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_gillman, Interactable_actor)
 public:
  void scene_start() override { check_start_disapear(); }
};

class Interactable_mayor : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_mayor, Interactable_actor)
 public:
  void scene_start() override {}
};

}  // namespace game
