/*
 * Lets the towel be used while can_be_use is set, a flag that Tito's script switches as he turns.
 */
#include "scene_objects/underworld/bar/Interactable_dishtowel.h"

#include "scene_objects/underworld/bar/Interactable_tito.h"

namespace game {

void Interactable_dishtowel::describe(platform::ClassBuilder<Interactable_dishtowel>& c) {
  c.field("tito_script", &Interactable_dishtowel::tito_script);
}

void Interactable_dishtowel::scene_start() {
  grab_id = "dish_towe";
  check_start_disapear();
}

void Interactable_dishtowel::use_action() {
  // Restarts Tito's count before the base action runs: used 2.9 s into a 3 s look, the towel still
  // gets a full 3 s more.
  if (can_be_use)
    if (Interactable_tito* tito = tito_script.get()) tito->cont_look_behind = 0;
  Interactable_object::use_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_dishtowel)

}  // namespace game
