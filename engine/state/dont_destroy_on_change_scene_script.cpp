/*
 * Registers the component with the platform and defines no further behaviour.
 */
#include "engine/state/dont_destroy_on_change_scene_script.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(dont_destroy_on_change_scene_script)

}  // namespace game
