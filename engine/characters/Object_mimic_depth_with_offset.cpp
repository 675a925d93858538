/*
 * Registers a component type that adds no fields or behaviour.
 */
#include "engine/characters/Object_mimic_depth_with_offset.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Object_mimic_depth_with_offset)

}  // namespace game
