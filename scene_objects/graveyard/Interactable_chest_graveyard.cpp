/*
 * Hides its object at scene start unless the event "chestgrave" has been recorded.
 */
#include "scene_objects/graveyard/Interactable_chest_graveyard.h"

#include "engine/root/root.h"

namespace game {

void Interactable_chest_graveyard::scene_start() {
  if (!root::get_event("chestgrave")) object().set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_chest_graveyard)

}  // namespace game
