/*
 * Stands in for another character when an item is used, passing the use on while that character is
 * active, and checks its own combine_id otherwise. The object is switched off until "act2" is set.
 */
#include "scene_objects/town/Interactable_dom.h"

#include "engine/dialogue/Dialog_tree.h"
#include "engine/root/root.h"
#include "scene_objects/town/Interactable_frank.h"

namespace game {

void Interactable_dom::describe(platform::ClassBuilder<Interactable_dom>& c) {
  c.field("secondary_dialog_tree", &Interactable_dom::secondary_dialog_tree)
      .field("frank_script", &Interactable_dom::frank_script);
}

void Interactable_dom::scene_start() {
  if (!root::get_event("act2")) object().set_active(false);
}

void Interactable_dom::use_with_item_selected() {
  Interactable_frank* frank = frank_script.get();
  if (frank && frank->object().active_in_hierarchy()) {
    // The user is set first, so the forwarded call acts for the player.
    frank->current_user = root::state().player_script;
    frank->use_with_item_selected();
    return;
  }
  check_combination(combine_id, 1);
}

void Interactable_dom::talk_action() {
  // The replacement stays for later talks; with no second tree, the first is kept.
  if (root::get_event("cidwindice") && secondary_dialog_tree) dialog_tree = secondary_dialog_tree;
  Interactable_actor::talk_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_dom)

}  // namespace game
