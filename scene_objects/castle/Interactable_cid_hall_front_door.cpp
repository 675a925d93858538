/*
 * Changes the door's destination at scene start if the plan has been told; otherwise the
 * destination already set on it stands.
 */
#include "scene_objects/castle/Interactable_cid_hall_front_door.h"

#include "engine/root/root.h"

namespace game {

void Interactable_cid_hall_front_door::describe(
    platform::ClassBuilder<Interactable_cid_hall_front_door>&) {}

void Interactable_cid_hall_front_door::scene_start() {
  if (root::get_event("dan_explains_plan")) door_destination = "cid_castle_front";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_cid_hall_front_door)

}  // namespace game
