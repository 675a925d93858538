/*
 * Makes the hotspot disappear when it is grabbed, and again at each scene start while its event
 * stands. A cancelling event, if one is named, stops only the scene-start part.
 */
#include "scene_objects/generic/Interactable_combine_and_change.h"

#include "engine/root/root.h"

namespace game {

void Interactable_combine_and_change::describe(
    platform::ClassBuilder<Interactable_combine_and_change>& c) {
  c.field("event_cancel", &Interactable_combine_and_change::event_cancel);
}

void Interactable_combine_and_change::scene_start() {
  if (!root::get_event(grab_event)) return;
  // "none" means there is no cancelling event, so it is not looked up.
  if (event_cancel != "none" && root::get_event(event_cancel)) return;
  disapear();
}

void Interactable_combine_and_change::grab_item() {
  if (grab_event != "none") root::add_event(grab_event);
  Interactable_object::grab_item();
  if (grab_id == "none") grab_sound();
  // Changed whatever is left to give.
  disapear();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_combine_and_change)

}  // namespace game
