/*
 * Turns the crab into its rubber form on a pointer entry after event_look is recorded. scene_start
 * hands event_look to look_event, and set_rubercrab changes name, look line and can_be_use
 * together, with the same result however often it runs.
 */
#include "scene_objects/underworld/beach/Interactable_rubercrab.h"

#include "engine/root/root.h"

namespace game {

void Interactable_rubercrab::describe(platform::ClassBuilder<Interactable_rubercrab>& c) {
  c.field("event_look", &Interactable_rubercrab::event_look)
      .field("true_name", &Interactable_rubercrab::true_name);
}

void Interactable_rubercrab::scene_start() {
  grab_id = "crab";
  check_start_disapear();
  look_event = event_look;
}

void Interactable_rubercrab::special_mouseenter_function() {
  if (root::get_event(event_look)) set_rubercrab();
}

void Interactable_rubercrab::set_rubercrab() {
  display_name = true_name;
  look_dialog = {"crab_exam_b"};
  can_be_use = true;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_rubercrab)

}  // namespace game
