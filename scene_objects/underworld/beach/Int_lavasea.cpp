/*
 * Burns an accepted item in the lava: the player's body gives way to an animation, and 2 s later
 * complete_rat_burn restores it, hands over the result and ends the use.
 */
#include "scene_objects/underworld/beach/Int_lavasea.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Int_lavasea::describe(platform::ClassBuilder<Int_lavasea>& c) {
  c.field("rat_burn", &Int_lavasea::rat_burn)
      .op("complete_rat_burn", &Int_lavasea::complete_rat_burn);
}

void Int_lavasea::use_with_item_selected() {
  // Both lists are emptied first, so the closing line set by an earlier burn cannot carry over to
  // another item.
  start_use_item_dialog.clear();
  end_use_item_dialog.clear();
  check_combinations(array_combinations, 1);
}

void Int_lavasea::use_item_action() {
  root::set_Input_blocked(true);
  if (Game_Character* acting = current_user.get()) acting->hide_body();
  if (platform::Animator* a = rat_burn.get()) a->set_trigger("go");
  invoke("complete_rat_burn", 2.0f);
}

void Int_lavasea::complete_rat_burn() {
  if (Game_Character* acting = current_user.get()) acting->show_body();
  // Has to run before the end stage, because it sets the closing dialog for this use.
  combine_with_items_selected();
  end_use_item_action();
}

void Int_lavasea::combine_with_items_selected() {
  root::add_item("carbonised_rat", 1, true);
  end_use_item_dialog = {"dead_rat_use_lava"};
}

MURKMOOR_REGISTER_COMPONENT(Int_lavasea)

}  // namespace game
