/*
 * Resumes a gambling cutscene according to the item used on the table. Either accepted item is
 * spent at once and leads to continue_cutscene; the sugar cubes also record an event and move the
 * cutscene's step. Options are hidden when the table is enabled and shown again on resuming.
 */
#include "scene_objects/town/Interactable_dice_table.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/hooks/game_ui_hooks.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"

namespace game {

void Interactable_dice_table::describe(platform::ClassBuilder<Interactable_dice_table>& c) {
  c.field("gamblers_cutscene", &Interactable_dice_table::gamblers_cutscene)
      .op("continue_cutscene", &Interactable_dice_table::continue_cutscene);
}

void Interactable_dice_table::on_enabled() {
  Interactable_object::on_enabled();
  game_ui_hooks::call_hide_options();
}

void Interactable_dice_table::use_with_item_selected() {
  if (check_item_selected_vs_string("dice")) {
    root::remove_item("dice", 1);
  } else if (check_item_selected_vs_string("town_alley_sugar_cubes")) {
    root::remove_item("town_alley_sugar_cubes", 1);
    root::add_event("cidusesugarcubes");
    // Must precede continue_cutscene, which resumes the director; the dice leave the step where it
    // was.
    if (cutscene_director* game = gamblers_cutscene.get()) game->step_indx = 100;
  } else {
    // Any other item gets the refusal walk, and the return keeps the cutscene where it is.
    if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
    return;
  }
  continue_cutscene();
}

bool Interactable_dice_table::check_combination(const std::string& name, int /*q*/) {
  if (!check_item_selected_vs_string(name)) return false;
  root::remove_item(name, 1);
  return true;
}

void Interactable_dice_table::continue_cutscene() {
  game_ui_hooks::call_show_options();
  if (cutscene_director* game = gamblers_cutscene.get()) {
    // Director and input block are set before the script runs, so changes it makes to them are not
    // overwritten here.
    root::state().current_cutscene_director = game;
    root::set_Input_blocked(true);
    game->continue_script();
  }
  if (Inventory_bh* inv = root::state().inventory.get()) inv->deselect_item();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_dice_table)

}  // namespace game
