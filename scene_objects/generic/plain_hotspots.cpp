/*
 * Registers five component classes whose own code, the scene start, sits inline in the header.
 */
#include "scene_objects/generic/plain_hotspots.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Int_horse_head)
MURKMOOR_REGISTER_COMPONENT(Interactable_hammerman)
MURKMOOR_REGISTER_COMPONENT(Interactable_jeanpier)
MURKMOOR_REGISTER_COMPONENT(Interactable_gillman)
MURKMOOR_REGISTER_COMPONENT(Interactable_mayor)

}  // namespace game
