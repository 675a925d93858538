/*
 * Registers the component, whose whole behaviour is inline in its header.
 */
#include "engine/scenes/dont_destroy_on_change_scene_script.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(dont_destroy_on_change_scene_script)

}  // namespace game
