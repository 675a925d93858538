/*
 * Hands over the opening script in on_create and keeps no state of its own.
 */
#include "story_cutscenes/opening/opening_scene_installer.h"

#include "story_cutscenes/opening/opening_scene.h"

namespace game {

void opening_scene_installer::on_create() {
  install_opening_scene();
}

MURKMOOR_REGISTER_COMPONENT(opening_scene_installer)

}  // namespace game
