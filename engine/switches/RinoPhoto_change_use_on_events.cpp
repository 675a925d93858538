/*
 * Finds the hotspot on its own object at scene start and restricts it according to one story flag
 * and one item; without a hotspot it does nothing.
 */
#include "engine/switches/RinoPhoto_change_use_on_events.h"

#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"

namespace game {

void RinoPhoto_change_use_on_events::scene_start() {
  script_go = get_component<Interactable_object>();
  Interactable_object* hotspot = script_go.get();
  if (!hotspot) return;
  bool broken = root::get_event("rinobrokenstaff");
  // Only ever cleared: if neither condition holds, the hotspot keeps its own setting.
  if (broken || root::get_item("rino_love_letter")) hotspot->can_be_use = false;
  if (broken) hotspot->cant_use_dialog = {"wildlife_photo_pile_nograb_b"};
}

MURKMOOR_REGISTER_COMPONENT(RinoPhoto_change_use_on_events)

}  // namespace game
