#include "scene_objects/evil_castle/Int_pileofgold.h"

#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"

namespace game {

void Int_pileofgold::scene_start() {
  grab_id = "under_gold_coins";
  check_start_disapear();
  const Inventory_item* held = root::get_item(grab_id);
  if (held && held->quantity > 0) use_swap_line();
}

void Int_pileofgold::grab_item() {
  root::remove_item(grab_id, grab_quantity);
  Interactable_object::grab_item();
  use_swap_line();
}

void Int_pileofgold::use_swap_line() {
  // A pile without opening lines has no line to swap (the content check asks for one).
  if (!start_use_dialog.empty()) start_use_dialog[0] = "pile_gold_grab_alt";
}

MURKMOOR_REGISTER_COMPONENT(Int_pileofgold)

}  // namespace game
