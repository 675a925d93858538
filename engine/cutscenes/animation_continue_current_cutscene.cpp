/*
 * Binds a named operation that an animation clip can fire and forwards it to the root's script
 * continuation; the component keeps no state of its own.
 */
#include "engine/cutscenes/animation_continue_current_cutscene.h"

#include "engine/root/root.h"

namespace game {

void animation_continue_current_cutscene::describe(
    platform::ClassBuilder<animation_continue_current_cutscene>& c) {
  c.op("continue_cutscene", &animation_continue_current_cutscene::continue_cutscene);
}

void animation_continue_current_cutscene::continue_cutscene() {
  root::continue_script();
}

MURKMOOR_REGISTER_COMPONENT(animation_continue_current_cutscene)

}  // namespace game
