/*
 * Keeps the broken state in change_desc, shared by the use that breaks the mechanism and by
 * scene_start, which restores it from the stored event on later visits.
 */
#include "scene_objects/castle/Interactable_complicated_mecanism.h"

#include "engine/root/root.h"

namespace game {

void Interactable_complicated_mecanism::change_desc() {
  if (sp_render && sp_replace_grab) sp_render->set_sprite(sp_replace_grab);
  look_dialog = {"cidtrap_mechanism_exam_alt"};
  can_be_use = false;
}

void Interactable_complicated_mecanism::scene_start() {
  if (root::get_event("broken_compmec")) change_desc();
}

void Interactable_complicated_mecanism::complete_use_action() {
  // Stored so that the next scene_start finds it.
  root::add_event("broken_compmec");
  change_desc();
  grab_sound();
  Interactable_object::complete_use_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_complicated_mecanism)

}  // namespace game
