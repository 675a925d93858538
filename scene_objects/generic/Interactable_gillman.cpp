/*
 * Registers the component; its start check is inline in the header.
 */
#include "scene_objects/generic/Interactable_gillman.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Interactable_gillman)

}  // namespace game
