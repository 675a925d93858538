/*
 * Completing the use runs the base class's own completion first, then adds one "romkeys" item.
 */
#include "scene_objects/graveyard/Interactable_wallet.h"

#include "engine/root/root.h"

namespace game {

void Interactable_wallet::complete_use_action() {
  Interactable_object::complete_use_action();
  root::add_item("romkeys", 1, true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_wallet)

}  // namespace game
