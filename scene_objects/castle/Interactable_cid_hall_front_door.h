#pragma once
// The hall's front door: it leads to where Dan blocks the way until he has
// told his plan, and to the open castle front from then on.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_cid_hall_front_door : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_cid_hall_front_door, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_cid_hall_front_door>& c);

  void scene_start() override;
};

}  // namespace game
