/*
 * Sells in two stages separated by the cid_give_discount event: the coupon records it, and from
 * then on three diamonds start the scripted sale. That sale runs in continue_script, with
 * movie_step as its position. Steps that show lines wait for an outside call while this object is
 * the cutscene director; the two giving steps pass through player_grab and player_end_grab, which
 * come back to continue_script by timer.
 */
#include "scene_objects/underworld/market/Interactable_spider_merchant.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_spider_merchant::describe(
    platform::ClassBuilder<Interactable_spider_merchant>& c) {
  using S = Interactable_spider_merchant;
  c.field("spider_anim", &S::spider_anim)
      .op("continue_script", &S::continue_script)
      .op("player_grab", &S::player_grab)
      .op("player_end_grab", &S::player_end_grab);
}

void Interactable_spider_merchant::scene_start() {
  check_start_disapear();
  remove_combine_item = true;
}

void Interactable_spider_merchant::use_with_item_selected() {
  // The coupon is tried first, and a successful check ends the call, so the diamonds are not
  // considered in the same use.
  if (check_combination("disc_coupon", 1)) return;
  if (root::get_event("cid_give_discount")) {
    check_combination("diamond", 3);
    return;
  }
  if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
}

void Interactable_spider_merchant::use_item_action() {
  if (last_string_item_combine == "disc_coupon") start_use_item_dialog = cupon_dialog_start;
  Interactable_actor::use_item_action();
}

void Interactable_spider_merchant::create_start_monologue(const std::vector<std::string>& lines) {
  Interactable_actor::create_start_monologue(lines);
  // The coupon's opening lines are put into the shared list by use_item_action, so they are
  // emptied once handed on; otherwise a later item would find them still there.
  start_use_item_dialog.clear();
}

void Interactable_spider_merchant::cant_use_item_action() {
  if (last_string_item_combine == "diamond") {
    create_player_monologe(only_diamonds_dialog);
  } else if (last_string_item_combine == "few_gold_coins") {
    create_player_monologe(few_gold_coins_dialog);
  } else {
    Interactable_actor::cant_use_item_action();
  }
}

void Interactable_spider_merchant::end_use_item_action() {
  if (last_string_item_combine == "diamond") {
    root::state().current_cutscene_director = this;
    // Input stays blocked across all the steps and is given back in step 6, together with the
    // director.
    root::set_Input_blocked(true);
    root::add_event("cid_buy_VHS");
    continue_script();
  } else if (last_string_item_combine == "disc_coupon") {
    create_player_monologe(cupon_dialog_end);
    root::add_event("cid_give_discount");
  } else {
    Interactable_actor::end_use_item_action();
  }
}

void Interactable_spider_merchant::continue_script() {
  // The counter starts at 0 and is raised before the switch, so the first call runs case 1.
  ++movie_step;
  if (Game_Character* acting = current_user.get()) acting->clean_character_actions();
  platform::Animator* anim = spider_anim.get();
  switch (movie_step) {
    case 1:
      create_player_monologe(obuy_vhs_dialog_start);
      break;
    case 2:
      if (anim) anim->set_trigger("give_vhs");
      // The next step comes two seconds later: 1.0 until player_grab, 0.5 until player_end_grab
      // and 0.5 until continue_script, which then adds the item. Case 4 follows the same path for
      // the remote.
      invoke("player_grab", 1.0f);
      break;
    case 3:
      root::add_item("vhs", 1, true);
      create_player_monologe(obuy_vhs_dialog_2);
      break;
    case 4:
      if (anim) anim->set_trigger("give_control");
      invoke("player_grab", 1.0f);
      break;
    case 5:
      root::add_item("remote", 1, true);
      create_player_monologe(obuy_vhs_dialog_3);
      break;
    case 6:
      root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    default:
      break;
  }
}

void Interactable_spider_merchant::player_grab() {
  if (Game_Character* acting = current_user.get()) acting->animate("grab");
  invoke("player_end_grab", 0.5f);
}

void Interactable_spider_merchant::player_end_grab() {
  if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
  invoke("continue_script", 0.5f);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_spider_merchant)

}  // namespace game
