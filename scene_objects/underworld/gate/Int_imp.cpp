/*
 * Accepts the card first and cookies afterwards, with the event impcard as the switch between the
 * two. A cookie is taken from the inventory and reported to the conversation tree at once. The
 * card takes a longer way: end_use_item_action makes this object the director, continue_script
 * plays the gesture, and end_id_animation resets the imp and resumes the conversation.
 */
#include "scene_objects/underworld/gate/Int_imp.h"

#include <algorithm>

#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/root/root.h"
#include "scene_objects/underworld/gate/Icookie_tree.h"

namespace game {

void Int_imp::describe(platform::ClassBuilder<Int_imp>& c) {
  c.field("imp_anim", &Int_imp::imp_anim)
      .op("continue_script", &Int_imp::continue_script)
      .op("end_id_animation", &Int_imp::end_id_animation)
      .op("release_input_blocked", &Int_imp::release_input_blocked);
}

namespace {

void set_flags(platform::Animator* anim, bool on) {
  if (!anim) return;
  anim->set_bool("give", on);
  anim->set_bool("id", on);
}

}  // namespace

void Int_imp::scene_start() {
  check_start_disapear();
  combine_id = "card";
}

void Int_imp::use_with_item_selected() {
  // Before impcard only combine_id, the card, is checked; afterwards only the four cookies are, so
  // a second showing of the card no longer matches.
  if (root::get_event("impcard"))
    check_combinations(array_combinations, 1);
  else
    check_combination(combine_id, 1);
}

void Int_imp::use_item_action() {
  Interactable_actor::use_item_action();
  if (last_string_item_combine == "card") set_flags(imp_anim.get(), true);
}

void Int_imp::combine_with_items_selected() {
  // Cleared first, so an item that is neither card nor listed cookie does not leave the previous
  // use's closing lines behind.
  end_use_item_dialog.clear();
  const std::string& item = last_string_item_combine;
  if (item == "card") {
    end_use_item_dialog = diag_card;
    root::add_event("impcard");
    return;
  }
  if (std::find(array_combinations.begin(), array_combinations.end(), item) ==
      array_combinations.end())
    return;
  end_use_item_dialog = diag_change;
  root::remove_item(item, 1);
  // The tree is reached through the Icookie_tree interface; a missing tree or one of another type
  // is skipped, though the cookie is already removed.
  if (auto* tree = dynamic_cast<Icookie_tree*>(dialog_tree.get())) tree->set_coockie(item);
}

void Int_imp::end_use_item_action() {
  // The director is set before the base ending runs, so it is in place for whatever that ending
  // starts.
  if (last_string_item_combine == "card") root::state().current_cutscene_director = this;
  Interactable_actor::end_use_item_action();
}

void Int_imp::continue_script() {
  root::state().current_cutscene_director = nullptr;
  if (Game_Character* acting = current_user.get()) {
    acting->clean_character_actions();
    animate_use();
  }
  // Scheduled even without a current user, so the imp's flags are still reset and the conversation
  // still resumes.
  invoke("end_id_animation", 0.5f);
}

void Int_imp::end_id_animation() {
  animate_end_use();
  set_flags(imp_anim.get(), false);
  if (auto* tree = dynamic_cast<Icookie_tree*>(dialog_tree.get()))
    tree->set_coockie(last_string_item_combine);
  if (Dialog_tree* tree = dialog_tree.get()) tree->continue_conversation();
}

void Int_imp::cant_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == "diamond" || item == "few_gold_coins") {
    // Money and an already accepted card get replies of their own; a card shown before impcard
    // falls through to the base answer.
    create_player_monologe({"imp_money_1"});
  } else if (item == "card" && root::get_event("impcard")) {
    create_player_monologe(
        {"show_id_second_time_1", "show_id_second_time_2", "show_id_second_time_3"});
  } else {
    Interactable_actor::cant_use_item_action();
  }
}

void Int_imp::special_mouseenter_function() {
  if (root::get_event("imp_intro_1")) {
    display_name = "imp_scout_name";
    // The scene gives him a first look line; a missing one is added, not indexed.
    if (look_dialog.empty())
      look_dialog.push_back("imp_scout_exam_b");
    else
      look_dialog[0] = "imp_scout_exam_b";
  }
  // Checked after the intro, so these three lines replace the whole list, including the entry just
  // written above.
  if (root::get_event("cassspomasdopmasd")) look_dialog = diag_examc;
}

MURKMOOR_REGISTER_COMPONENT(Int_imp)

}  // namespace game
