/*
 * Plays a one-time accident set off by the party horn and keeps its result through the event named
 * by event_hurt. The horn makes the player emote, complete_use_item_action records the event and
 * starts the reaction, and continue_script adds the closing lines. On a later visit scene_start
 * finds the event and goes straight to the hurt state.
 */
#include "scene_objects/underworld/bar/Interactable_beto.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_beto::describe(platform::ClassBuilder<Interactable_beto>& c) {
  c.field("beto_anim", &Interactable_beto::beto_anim)
      .field("hammer_anim", &Interactable_beto::hammer_anim)
      .op("continue_script", &Interactable_beto::continue_script)
      .op("set_betohurt_desc", &Interactable_beto::set_betohurt_desc);
}

void Interactable_beto::scene_start() {
  // Must come before the event check, since set_betohurt_desc replaces this id with "none" when he
  // is already hurt.
  combine_id = "party_horn";
  check_start_disapear();
  if (!root::get_event(event_hurt)) return;
  if (platform::Animator* a = beto_anim.get()) a->set_trigger("start_hurt");
  if (platform::Animator* hammer = hammer_anim.get()) {
    hammer->object().set_active(true);
    // The object is shown but its animator is off, so the hammer stays put instead of playing its
    // animation on a later visit.
    hammer->set_enabled(false);
  }
  set_betohurt_desc();
}

// Shared by the accident and the later visit, so both end in the same state. Changing combine_id
// stops use_with_item_selected from matching the horn a second time.
void Interactable_beto::set_betohurt_desc() {
  look_dialog = {"worker_exam_b"};
  cant_use_dialog = {"worker_nograb_b"};
  can_talk = false;
  combine_id = "none";
}

void Interactable_beto::use_item_action() {
  // The horn: the player's emote carries the use animation's two events.
  if (Game_Character* acting = current_user.get()) acting->emote(4);
}

void Interactable_beto::complete_use_item_action() {
  root::add_event(event_hurt);
  root::state().current_cutscene_director = this;
  if (platform::Animator* a = beto_anim.get()) a->set_trigger("hammer");
  set_betohurt_desc();
  create_player_monologe({"beto_partyhorn_1"});
}

void Interactable_beto::continue_script() {
  // The sequence has just this one step; giving up the director role before the last lines keeps
  // it from being stepped again through that role.
  root::state().current_cutscene_director = nullptr;
  create_player_monologe(
      {"beto_partyhorn_2", "beto_partyhorn_3", "beto_partyhorn_4", "beto_partyhorn_5"});
}

void Interactable_beto::cant_use_item_action() {
  if (last_string_item_combine == "hammer" || last_string_item_combine == "hammer_and_nails") {
    create_player_monologe({"beto_hammer_1"});
    return;
  }
  Interactable_actor::cant_use_item_action();
}

void Interactable_beto::special_mouseenter_function() {
  if (root::get_event("beto_intro_1")) display_name = "worker_name";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_beto)

}  // namespace game
