/*
 * Shows the barman under real_name from the first pointer entry after the event paulo_intro_1 is
 * recorded; until then display_name is left as it was.
 */
#include "scene_objects/underworld/beach/Interactable_barman.h"

#include "engine/root/root.h"

namespace game {

void Interactable_barman::describe(platform::ClassBuilder<Interactable_barman>& c) {
  c.field("real_name", &Interactable_barman::real_name)
      .field("array_combinations", &Interactable_barman::array_combinations);
}

void Interactable_barman::special_mouseenter_function() {
  if (root::get_event("paulo_intro_1")) display_name = real_name;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_barman)

}  // namespace game
