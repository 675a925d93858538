/*
 * Drives three exchanges with the merchant: showing the card, paying with gold and swapping a
 * ritual item. The recorded events decide in use_with_item_selected what is accepted;
 * end_use_item_action then sets the flag of the matching sequence and makes this object the
 * cutscene director, and continue_script runs it step by step. Animated steps schedule the next
 * one with invoke, while steps that show lines schedule nothing and rely on continue_script being
 * called from outside. The gold and ritual sequences share movie_step, so each must reset it when
 * it starts.
 */
#include "scene_objects/underworld/market/Interactable_buitro.h"

#include <algorithm>

#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"

namespace game {

void Interactable_buitro::describe(platform::ClassBuilder<Interactable_buitro>& c) {
  using B = Interactable_buitro;
  c.field("buitro_animator", &B::buitro_animator)
      .op("continue_script", &B::continue_script)
      .op("end_id_animation", &B::end_id_animation)
      .op("release_input_blocked", &B::release_input_blocked)
      .op("end_grab_animation", &B::end_grab_animation);
}

namespace {

void end_sequence() {
  root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
}

}  // namespace

void Interactable_buitro::scene_start() {
  check_start_disapear();
  // The cast gives null when the dialog tree does not implement Itrade_tree, which is why
  // continue_script tests merch_tree before each use.
  merch_tree = dynamic_cast<Itrade_tree*>(dialog_tree.get());
}

bool Interactable_buitro::is_ritual_item(const std::string& item) const {
  // The gold coins share array_combinations with the ritual items but start a different sequence,
  // so they are ruled out here.
  return item != "few_gold_coins" && std::find(array_combinations.begin(), array_combinations.end(),
                                               item) != array_combinations.end();
}

void Interactable_buitro::use_with_item_selected() {
  if (!root::get_event("cid_give_wlockID")) {
    // Until the card has been shown, the item used is not to be removed; the switch to true
    // further down makes the later trades consume what is given.
    remove_combine_item = false;
    if (root::get_event("merchant_intro_1")) {
      combine_id = "card";
      check_combination("card", 1);
    } else {
      check_combination(combine_id, 1);
    }
    return;
  }
  remove_combine_item = true;
  start_use_item_dialog.clear();
  Inventory_bh* inv = root::state().inventory.get();
  if (inv && inv->Item_selected() == "few_gold_coins") start_use_item_dialog = diag_gold;
  check_combinations(array_combinations, 1);
}

void Interactable_buitro::combine_with_items_selected() {
  // The "id" flag set here stays on through the card lines until end_id_animation clears it.
  if (last_string_item_combine == "card")
    if (platform::Animator* a = buitro_animator.get()) a->set_bool("id", true);
  grab_item();
}

void Interactable_buitro::cant_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == "diamond") {
    create_player_monologe(diag_nodiam);
  } else if (item == "lucky_cat") {
    create_player_monologe(diag_nocat);
  } else if (item == "card" && root::get_event("cid_give_wlockID")) {
    create_player_monologe(
        {"show_id_second_time_1", "show_id_second_time_2", "show_id_second_time_3"});
  } else {
    Interactable_actor::cant_use_item_action();
  }
}

void Interactable_buitro::end_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == "card") {
    root::state().current_cutscene_director = this;
    id_movie = true;
    // Once this event is set, use_with_item_selected stops checking for the card, and
    // cant_use_item_action has its own lines for a second showing.
    root::add_event("cid_give_wlockID");
    create_player_monologe(diag_card);
  } else if (item == "few_gold_coins") {
    movie_step = 0;
    gold_movie = true;
    root::state().current_cutscene_director = this;
    continue_script();
  } else if (is_ritual_item(item)) {
    movie_step = 0;
    items_movie = true;
    root::state().current_cutscene_director = this;
    create_player_monologe(diag_begin_exchange);
  } else {
    Interactable_actor::end_use_item_action();
  }
}

void Interactable_buitro::bare_use_animation() {
  if (Game_Character* acting = current_user.get()) {
    acting->clean_character_actions();
    animate_use();
  }
}

void Interactable_buitro::continue_script() {
  if (id_movie) {
    id_movie = false;
    bare_use_animation();
    // The director is released before the timers run: the grab pose and "id" end after 0.5
    // seconds, and input returns after 1.
    root::state().current_cutscene_director = nullptr;
    invoke("end_id_animation", 0.5f);
    invoke("release_input_blocked", 1.0f);
  }
  // The step to run is taken before the counter moves on, so movie_step already names the next
  // one. Ritual step 3 depends on this: its direct call to continue_script runs step 4, which ends
  // the sequence.
  const int k = movie_step++;
  platform::Animator* anim = buitro_animator.get();
  if (items_movie) {
    switch (k) {
      case 0:
        if (Itrade_tree* tree = merch_tree.get())
          tree->start_item_conversation(last_string_item_combine);
        break;
      case 1:
        if (anim) anim->set_trigger("give");
        invoke("continue_script", 1.0f);
        break;
      case 2:
        bare_use_animation();
        // From "give" to the item takes two seconds: 1.0 before this step, 0.5 until
        // end_grab_animation, and 0.5 more until it calls continue_script for step 3.
        invoke("end_grab_animation", 0.5f);
        break;
      case 3:
        if (Itrade_tree* tree = merch_tree.get()) {
          root::add_item(tree->get_buffer_item(), 1, true);
          tree->reset_item_sprite();
        }
        continue_script();
        break;
      case 4:
        end_sequence();
        items_movie = false;
        break;
      default:
        break;
    }
  } else if (gold_movie) {
    switch (k) {
      case 0:
        if (anim) anim->set_trigger("give");
        invoke("continue_script", 1.0f);
        break;
      case 1:
        bare_use_animation();
        invoke("end_grab_animation", 0.5f);
        break;
      case 2:
        root::add_item("lucky_cat", 1, true);
        // No timer is set here; the closing step 3 runs at the next outside call to
        // continue_script, so the director must stay set until then.
        create_player_monologe(diag_gold_end);
        break;
      case 3:
        end_sequence();
        gold_movie = false;
        break;
      default:
        break;
    }
  }
}

void Interactable_buitro::end_id_animation() {
  animate_end_use();
  if (platform::Animator* a = buitro_animator.get()) a->set_bool("id", false);
}

void Interactable_buitro::release_input_blocked() {
  root::set_Input_blocked(false);
}

void Interactable_buitro::end_grab_animation() {
  animate_end_use();
  if (platform::Animator* a = buitro_animator.get()) a->set_trigger("end_give");
  invoke("continue_script", 0.5f);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_buitro)

}  // namespace game
