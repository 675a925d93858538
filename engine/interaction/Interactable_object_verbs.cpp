// The verb stages of a hotspot: use, item use and refusal, look, talk, pick-up,
// and the use animation's action point and end.
#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"

namespace game {

// An item released on the hotspot.

bool Interactable_object::check_item_selected_vs_string(const std::string& name) {
  // The tried item is recorded even when the names differ, because cant_use_item_action later
  // chooses its refusal lines by it. Without a panel it reads "none".
  Inventory_bh* inv = root::state().inventory.get();
  last_string_item_combine = inv ? inv->Item_selected() : std::string("none");
  return last_string_item_combine == name;
}

void Interactable_object::use_with_item_selected() {
  check_combination(combine_id, 1);
}

// Returns true only when the selected item is `name` and at least q of it are held. With q 3 and 2
// held, the refusal walk starts and the result is false.
bool Interactable_object::check_combination(const std::string& name, int q) {
  Game_Character* acting = user();
  if (check_item_selected_vs_string(name)) {
    Inventory_item* held = root::get_item(name);
    if (!held) return false;
    if (held->quantity >= q) {
      if (acting) acting->check_walk_to_use_item(this);
      // The q pieces leave the inventory as soon as the walk call returns, not at the action
      // point, so later stages see the reduced count.
      if (remove_combine_item) root::remove_item(name, q);
      return true;
    }
    // The right item but too few of it: refused as any other item, so the tap
    // never goes dead (the several-item check does the same).
  }
  if (acting) acting->check_walk_to_dont_use_item(this);
  return false;
}

void Interactable_object::check_combinations(const std::vector<std::string>& names, int q) {
  Game_Character* acting = user();
  for (const std::string& name : names) {
    // A name that is not selected, or is held in too small a number, is only skipped. The refusal
    // waits until the whole list has failed.
    if (!check_item_selected_vs_string(name)) continue;
    Inventory_item* held = root::get_item(name);
    if (!held || held->quantity < q) continue;
    if (acting) acting->check_walk_to_use_item(this);
    if (remove_combine_item) root::remove_item(name, q);
    return;
  }
  if (acting) acting->check_walk_to_dont_use_item(this);
}

// By default an accepted item makes the hotspot give out its own grab_id item; with grab_id "none"
// nothing is handed over.
void Interactable_object::combine_with_items_selected() {
  grab_item();
}

// Use.

void Interactable_object::use_action() {
  if (can_be_use && !check_item_max_on_inventory() && quantity > 0) {
    root::set_Input_blocked(true);
    // Start lines come before the animation. create_start_monologue sets buffered_interactable, so
    // a use_action that runs while it is set goes on to the animation instead of speaking the
    // lines again.
    if (!start_use_dialog.empty() && !root::state().buffered_interactable)
      create_start_monologue(start_use_dialog);
    else if (Game_Character* acting = user())
      acting->animate(use_animation);
    return;
  }
  // Refusals are counted per kind. After a refused item the counter restarts at 0 and this use
  // falls through to the specific lines; a repeated refusal with the counter above 0 gets the
  // generic cycle.
  if (generic_no_type != "grab") {
    generic_no_counter = 0;
    generic_no_type = "grab";
  } else if (generic_no_counter != 0) {
    generic_no();
    return;
  }
  // "cant_grab" is kept for hotspots whose use label is still "grab"; one with another label and
  // no lines of its own goes to the generic cycle at once.
  if (text_command_display_use != "grab" && cant_use_dialog.empty()) {
    generic_no();
    return;
  }
  create_player_monologe(cant_use_dialog, "cant_grab");
  // Counted only when the hotspot has no lines of its own, so one with cant_use_dialog stays at 0
  // and repeats those lines on every refused use.
  if (cant_use_dialog.empty()) ++generic_no_counter;
}

void Interactable_object::create_start_monologue(const std::vector<std::string>& lines) {
  root::state().buffered_interactable = this;
  create_player_monologe(lines, "none");
}

void Interactable_object::animate_use() {
  if (Game_Character* acting = user()) acting->animate(use_animation);
}

void Interactable_object::animate_end_use() {
  if (Game_Character* acting = user()) acting->animate("end_grab");
}

void Interactable_object::complete_use_action() {
  Game_Character* acting = user();
  // A door hands over to the character's exit and returns early, so it gives no item and plays no
  // "end_grab".
  if (is_door) {
    if (acting) acting->exit_door();
    return;
  }
  grab_item();
  if (acting) acting->animate("end_grab");
}

void Interactable_object::end_use_action() {
  // Releases the input block that use_action set; a stage override that drops this call must free
  // the input itself.
  root::set_Input_blocked(false);
  create_player_monologe(end_use_dialog, "none");
}

// Item use.

void Interactable_object::use_item_action() {
  root::set_Input_blocked(true);
  // Without the animation there is no action point, so complete_use_item_action is passed over and
  // the end stage frees the input at once.
  if (!animate_combine_item) {
    end_use_item_action();
    return;
  }
  if (!start_use_item_dialog.empty() && !root::state().buffered_interactable)
    create_start_monologue(start_use_item_dialog);
  else if (Game_Character* acting = user())
    acting->animate(use_animation);
}

void Interactable_object::complete_use_item_action() {
  combine_with_items_selected();
  if (Game_Character* acting = user()) acting->animate("end_grab");
}

void Interactable_object::end_use_item_action() {
  root::set_Input_blocked(false);
  create_player_monologe(end_use_item_dialog, "none");
}

void Interactable_object::cant_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == "glue_rino_pic") {
    create_player_monologe({"glue_rino_pic_item"}, "none");
    return;
  }
  // This hotspot answers in the same way whatever the item, apart from the one picture already
  // handled above. The later cases need both the hotspot and the item to match.
  if (display_name == "town_alley_ruffo_") {
    create_player_monologe({"town_alley_ruffo_grrr"}, "none");
    return;
  }
  if (display_name == "glue_bucket" && item == "letter") {
    create_player_monologe({"glue_bucket_item_love_letter_1", "glue_bucket_item_love_letter_2"},
                           "none");
    return;
  }
  if (display_name == "croco_guard" && item == "metal_horse") {
    create_player_monologe({"guards_item_metalhorse"}, "none");
    return;
  }
  // An item may have its own refusal: "letter" looks for "letter_generic_no". The shared cycle
  // runs only when this call returns false.
  if (root::create_description_monologue(item + "_generic_no", "_")) return;
  if (generic_no_type != "use_item") {
    generic_no_counter = 0;
    generic_no_type = "use_item";
  }
  generic_no();
}

// Look and talk.

void Interactable_object::look_action() {
  if (look_event != "none") root::add_event(look_event);
  // An emptied hotspot without special lines keeps its normal look_dialog.
  const bool emptied = !look_dialog_no_quantity.empty() && quantity <= 0;
  create_player_monologe(emptied ? look_dialog_no_quantity : look_dialog, "cant_look");
}

void Interactable_object::talk_action() {
  // The base only refuses. With can_talk set it does nothing, so the conversation has to come from
  // an override.
  if (!can_talk) create_player_monologe(cant_talk_dialog, "cant_talk");
}

// Pick-up.

void Interactable_object::grab_item() {
  if (grab_id == "none") return;
  // With 5 in stock and grab_quantity 2, 2 are given and 3 remain. With 1 in stock the second
  // branch gives that 1 and leaves 0.
  if (grab_quantity > 0 && quantity >= grab_quantity) {
    root::add_item(grab_id, grab_quantity, true);
    if (!unlimited_quantity) quantity -= grab_quantity;
  } else if (quantity > 0) {
    root::add_item(grab_id, quantity, true);
    quantity = 0;
  }
  grab_sound();
  // The grab event and the disappearance wait for the last piece. Unlimited stock that covers
  // grab_quantity never drops, so it stops here each time.
  if (quantity > 0) return;
  root::add_event(grab_event);
  if (disapear_when_grabed) disapear();
}

void Interactable_object::grab_sound() {
  if (sfx_grab) {
    music_manager::play_sound(sfx_grab);
    return;
  }
  if (Obj_repository* repo = root::state().Obj_repo.get())
    music_manager::play_sound(repo->sfx_grab_item);
}

}  // namespace game
