/*
 * Makes the object a door and silences the guard once the player may enter the office.
 */
#include "scene_objects/town/Interactable_mayor_office_door.h"

#include "engine/root/root.h"

namespace game {

void Interactable_mayor_office_door::describe(
    platform::ClassBuilder<Interactable_mayor_office_door>& c) {
  c.field("missj", &Interactable_mayor_office_door::missj);
}

void Interactable_mayor_office_door::scene_start() {
  check_door();
}

bool Interactable_mayor_office_door::check_door() {
  // Before the event nothing is changed; after it, repeated calls just set the same values again.
  if (!root::get_event("cidcanentermoffice")) return false;
  if (Interactable_object* guard = missj.get()) guard->can_talk = false;
  is_door = true;
  return true;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_mayor_office_door)

}  // namespace game
