/*
 * Replaces the use refusal with a single line at scene start.
 */
#include "scene_objects/town/Interactable_river.h"

namespace game {

void Interactable_river::scene_start() {
  cant_use_dialog = {"outtab_river_nograb_act1"};
}

MURKMOOR_REGISTER_COMPONENT(Interactable_river)

}  // namespace game
