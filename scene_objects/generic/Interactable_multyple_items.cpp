/*
 * Gives every item of a list in one grab, with the first entry doubling as grab_id. All items
 * share one stock count, and the grab event waits until that stock runs out.
 */
#include "scene_objects/generic/Interactable_multyple_items.h"

#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void Interactable_multyple_items::describe(platform::ClassBuilder<Interactable_multyple_items>& c) {
  c.field("grab_items", &Interactable_multyple_items::grab_items)
      .op("add_all_items", &Interactable_multyple_items::add_all_items);
}

void Interactable_multyple_items::scene_start() {
  if (grab_items.empty())
    // The content check refuses such a hotspot; here it only gives nothing.
    run().log().error("hotspot " + object().path() + " has no grab_items: it gives nothing");
  else
    grab_id = grab_items.front();
  check_start_disapear();
}

void Interactable_multyple_items::grab_item() {
  if (grab_id == "none") return;
  if (quantity >= grab_quantity) {
    add_all_items();
    // With quantity 4 and grab_quantity 2, the first grab leaves 2 and returns with no event; the
    // second leaves 0, records the event and may make the hotspot disappear. An unlimited pile
    // keeps its count, so it returns here while that is above 0.
    if (!unlimited_quantity) quantity -= grab_quantity;
    if (quantity > 0) return;
  } else if (quantity > 0) {
    root::add_item(grab_id, quantity, true);
    quantity = 0;
  }
  root::add_event(grab_event);
  if (disapear_when_grabed && quantity < 1) disapear();
}

void Interactable_multyple_items::add_all_items() {
  for (const std::string& id : grab_items) root::add_item(id, grab_quantity, true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_multyple_items)

}  // namespace game
