/*
 * Registers the Interactable_jeanpier component and defines no methods here.
 */
#include "scene_objects/generic/Interactable_jeanpier.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Interactable_jeanpier)

}  // namespace game
