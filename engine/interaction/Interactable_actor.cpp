/*
 * Makes the talk verb either open the character's dialogue tree or, when talking is barred, have
 * the player speak the refusal lines.
 */
#include "engine/interaction/Interactable_actor.h"

#include "engine/dialogue/Dialog_tree.h"

namespace game {

void Interactable_actor::describe(platform::ClassBuilder<Interactable_actor>& c) {
  c.field("dialog_tree", &Interactable_actor::dialog_tree);
}

void Interactable_actor::scene_start() {
  check_start_disapear();
}

void Interactable_actor::talk_action() {
  if (!can_talk) {
    create_player_monologe(cant_talk_dialog, "cant_talk");
    return;
  }
  // With no tree assigned the verb does nothing.
  if (Dialog_tree* tree = dialog_tree.get()) tree->start_conversation();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_actor)

}  // namespace game
