/*
 * Hides its object until "act2" is recorded and changes the display name on mouse enter after
 * "veggym_intro_1".
 */
#include "scene_objects/graveyard/Interactable_vm.h"

#include "engine/root/root.h"

namespace game {

void Interactable_vm::scene_start() {
  if (!root::get_event("act2")) object().set_active(false);
}

void Interactable_vm::special_mouseenter_function() {
  if (root::get_event("veggym_intro_1")) display_name = "mr_rodrigez";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_vm)

}  // namespace game
