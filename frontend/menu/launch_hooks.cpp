/*
 * Installs the front end's hooks, then the opening scene, when the component is created.
 */
#include "frontend/menu/launch_hooks.h"

#include "frontend/install_hooks.h"
#include "story_cutscenes/opening/opening_scene.h"

namespace game {

void launch_hooks::on_create() {
  install_frontend_hooks();
  install_opening_scene();
}

MURKMOOR_REGISTER_COMPONENT(launch_hooks)

}  // namespace game
