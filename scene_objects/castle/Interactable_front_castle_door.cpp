/*
 * Leaves the object a door until the act2 event is stored; from then on scene_start clears is_door
 * and swaps the shown name.
 */
#include "scene_objects/castle/Interactable_front_castle_door.h"

#include "engine/root/root.h"

namespace game {

void Interactable_front_castle_door::describe(
    platform::ClassBuilder<Interactable_front_castle_door>&) {}

void Interactable_front_castle_door::scene_start() {
  if (!root::get_event("act2")) return;
  is_door = false;
  display_name = "frontcast_door_name";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_front_castle_door)

}  // namespace game
