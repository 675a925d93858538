/*
 * Updates the toad man's name and look line from events each time the mouse enters him.
 */
#include "scene_objects/underworld/bar/Interactable_toadman.h"

#include "engine/root/root.h"

namespace game {

void Interactable_toadman::describe(platform::ClassBuilder<Interactable_toadman>& c) {
  c.field("look_dialog_alt", &Interactable_toadman::look_dialog_alt);
}

// Checking on hover lets an event added during the scene take effect without reloading it.
void Interactable_toadman::special_mouseenter_function() {
  if (root::get_event("toadman_intro_1")) display_name = "toad_man_name";
  if (root::get_event("cid_has_freedrinks")) look_dialog = look_dialog_alt;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_toadman)

}  // namespace game
