/*
 * Registers the component; its empty scene start is in the header.
 */
#include "scene_objects/generic/Interactable_mayor.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Interactable_mayor)

}  // namespace game
