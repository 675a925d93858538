#pragma once
// The door of the mayor's office: a door only once Mrs Johnson lets the player
// in, and from then on she cannot be talked to.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_mayor_office_door : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_mayor_office_door, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_mayor_office_door>& c);

  platform::Ref<Interactable_object> missj;

  void scene_start() override;
  // True once "cidcanentermoffice" is recorded (and the door is a door then).
  bool check_door();
};

}  // namespace game
