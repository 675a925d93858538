/*
 * Makes the hole an exit through set_door, reached when the item is used or from scene_start if
 * the hook was stored on an earlier visit.
 */
#include "scene_objects/castle/Interactable_hole_trap.h"

#include "engine/root/root.h"

namespace game {

void Interactable_hole_trap::describe(platform::ClassBuilder<Interactable_hole_trap>& c) {
  c.field("cable_door", &Interactable_hole_trap::cable_door)
      .op("set_door", &Interactable_hole_trap::set_door);
}

void Interactable_hole_trap::scene_start() {
  root::set_screen_fade();
  if (root::get_event(event_hook)) set_door();
}

void Interactable_hole_trap::set_door() {
  // The demons at the castle front stay inactive until this event is stored.
  root::add_event("cidescapesbase");
  if (platform::Object* hook = cable_door.get()) hook->set_active(true);
  is_door = true;
}

void Interactable_hole_trap::complete_use_item_action() {
  Interactable_object::complete_use_action();
  set_door();
  root::add_event(event_hook);
  grab_sound();
}

void Interactable_hole_trap::cant_use_item_action() {
  // A true result means the cane's own line has been given, so the general refusal must not
  // follow.
  if (check_special_cant_use_item_dialog("cane", {"basement_hole_item_cane"})) return;
  Interactable_object::cant_use_item_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_hole_trap)

}  // namespace game
