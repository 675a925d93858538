/*
 * Registers a component that adds no behaviour of its own.
 */
#include "frontend/effects/Effect_randomize_animation.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Effect_randomize_animation)

}  // namespace game
