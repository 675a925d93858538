/*
 * Plays a drink and a hand-over as a small step machine. end_use_item_action resets the step,
 * takes the director slot and blocks input; each continue_script call then runs one step, and the
 * last gives both back.
 */
#include "scene_objects/town/Interactable_actor_jeffrey.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_actor_jeffrey::describe(platform::ClassBuilder<Interactable_actor_jeffrey>& c) {
  using J = Interactable_actor_jeffrey;
  c.field("body", &J::body)
      .field("step_direction", &J::step_direction)
      .op("continue_script", &J::continue_script)
      .op("add_wisky", &J::add_wisky)
      .op("cid_give", &J::cid_give)
      .op("cid_end_give", &J::cid_end_give);
}

void Interactable_actor_jeffrey::scene_start() {
  // Restores the state after the gift: no talk, no item to combine, and the whiskey pose.
  if (root::get_event(event_wishkey_jeff)) {
    can_talk = false;
    combine_id = "none";
    if (platform::Animator* b = body.get()) b->set_bool("whiskey", true);
  }
  if (root::get_event("act2")) object().set_active(false);
}

void Interactable_actor_jeffrey::combine_with_items_selected() {
  if (platform::Animator* b = body.get()) {
    b->set_bool("nodrink", true);
    b->set_trigger("grab");
  }
  can_talk = false;
  root::add_event(event_wishkey_jeff);
}

void Interactable_actor_jeffrey::end_use_item_action() {
  // Step, director and input block are set before the grab trigger, because the grab clip's event
  // starts the script.
  _movie_step = 0;
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
  combine_with_items_selected();
}

void Interactable_actor_jeffrey::continue_script() {
  Game_Character* player = root::state().player_script.get();
  // The step advances as it is read. Steps 0 and 2 schedule the next call themselves; step 1 only
  // starts the monologue, so the call for step 2 must come from elsewhere.
  switch (_movie_step++) {
    case 0:
      if (platform::Animator* b = body.get()) b->set_trigger("drink");
      invoke("continue_script", kDrink);
      break;
    case 1:
      create_player_monologe(end_use_item_dialog);
      break;
    case 2:
      if (player) player->copy_direction(step_direction.get());
      cid_give();
      // cid_end_give comes due after 0.5 s and the next step after 2 s, so the item is handed over
      // before input returns.
      invoke("continue_script", kDrink);
      break;
    case 3:
      if (platform::Animator* b = body.get()) {
        b->set_bool("nodrink", false);
        b->set_trigger("drink");
      }
      root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    default:
      break;
  }
}

void Interactable_actor_jeffrey::add_wisky() {
  can_talk = false;
}

void Interactable_actor_jeffrey::cid_give() {
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate("grab");
  }
  invoke("cid_end_give", kGiveDelay);
}

void Interactable_actor_jeffrey::cid_end_give() {
  grab_item();
  if (platform::Animator* b = body.get()) b->set_bool("floor_bottle", false);
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate("end_grab");
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_actor_jeffrey)

}  // namespace game
