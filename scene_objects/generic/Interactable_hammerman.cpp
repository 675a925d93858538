/*
 * Registers the Interactable_hammerman component and defines no methods here.
 */
#include "scene_objects/generic/Interactable_hammerman.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Interactable_hammerman)

}  // namespace game
