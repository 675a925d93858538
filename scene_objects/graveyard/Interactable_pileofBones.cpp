/*
 * Swaps the refusal text at scene start if the event named in event_nomorebones is recorded. An
 * event recorded later in the scene takes effect at the next scene start.
 */
#include "scene_objects/graveyard/Interactable_pileofBones.h"

#include "engine/root/root.h"

namespace game {

void Interactable_pileofBones::describe(platform::ClassBuilder<Interactable_pileofBones>& c) {
  c.field("dialog_dont_want_more_bones", &Interactable_pileofBones::dialog_dont_want_more_bones)
      .field("event_nomorebones", &Interactable_pileofBones::event_nomorebones);
}

void Interactable_pileofBones::scene_start() {
  if (root::get_event(event_nomorebones)) cant_use_dialog = {"pile_of_bones_nograb_option2"};
  check_start_disapear();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_pileofBones)

}  // namespace game
