/*
 * Stands in front of another hotspot, int_script, and passes a matching item use on to it together
 * with the acting character.
 */
#include "scene_objects/castle/Int_bicycle.h"

#include "engine/characters/Game_Character.h"

namespace game {

void Int_bicycle::describe(platform::ClassBuilder<Int_bicycle>& c) {
  c.field("int_script", &Int_bicycle::int_script);
}

void Int_bicycle::scene_start() {
  // The item name that use_with_item_selected() compares with.
  combine_id = "screwdriver";
  check_start_disapear();
}

void Int_bicycle::use_with_item_selected() {
  // Recorded before anything else: the refusal speaks about the item last tried here.
  const bool screwdriver = check_item_selected_vs_string(combine_id);
  Interactable_object* other = int_script.get();
  if (!screwdriver || !other || !other->object().active_in_hierarchy()) {
    // Without a current user the refusal is silent.
    if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
    return;
  }
  // Set before the call, so the other hotspot already has the acting character when its handler
  // runs.
  other->current_user = current_user;
  other->use_with_item_selected();
}

MURKMOOR_REGISTER_COMPONENT(Int_bicycle)

}  // namespace game
