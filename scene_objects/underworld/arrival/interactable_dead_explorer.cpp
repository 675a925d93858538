/*
 * Collects three offerings as separate events and, once they are complete, runs a short scene that
 * ends in a talk with the ghost. combine_with_items_selected records the offering and may add the
 * waking event; end_use_item_action sees that event and registers this object as cutscene
 * director; continue_script then walks the player over, reveals the ghost and starts the talk. The
 * events carry the progress, so check_ghost can rebuild the same state at scene start.
 */
#include "scene_objects/underworld/arrival/interactable_dead_explorer.h"

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"

namespace game {

void interactable_dead_explorer::describe(platform::ClassBuilder<interactable_dead_explorer>& c) {
  using D = interactable_dead_explorer;
  c.field("ritual_item_anim", &D::ritual_item_anim)
      .field("sp_item_ritual", &D::sp_item_ritual)
      .field("ghost", &D::ghost)
      .field("ghost_actor", &D::ghost_actor)
      .field("step_ghost", &D::step_ghost)
      .op("continue_script", &D::continue_script);
}

void interactable_dead_explorer::scene_start() {
  Interactable_actor::scene_start();
  end_use_item_dialog = {"zombie_bear_item_1"};
  check_ghost();
}

// Ties the ghost's visibility and can_talk to one event, so the two cannot disagree after a call.
// It has to run again whenever that event is added during the scene.
void interactable_dead_explorer::check_ghost() {
  const bool awake = root::get_event("cid_awakes_explorer_ghost");
  if (platform::Object* g = ghost.get()) g->set_active(awake);
  can_talk = awake;
}

void interactable_dead_explorer::use_with_item_selected() {
  if (root::get_event("cid_know_ghost_ritual"))
    check_combinations(combination_array, 1);
  else
    check_combination(combine_id, 1);
}

// Each offering has its own event, so the order is free: hair, then cookie, then coconut wakes the
// ghost on the coconut. Giving the same one twice does not count as two.
void interactable_dead_explorer::combine_with_items_selected() {
  const std::string& item = last_string_item_combine;
  if (item == "coconut") root::add_event("cid_ofer_dead_explorer1");
  if (item == "dead_wild_boar_hair") root::add_event("cid_ofer_dead_explorer2");
  if (item == "coockie_vanil") root::add_event("cid_ofer_dead_explorer3");
  if (root::get_event("cid_ofer_dead_explorer1") && root::get_event("cid_ofer_dead_explorer2") &&
      root::get_event("cid_ofer_dead_explorer3"))
    root::add_event("cid_awakes_explorer_ghost");
}

void interactable_dead_explorer::end_use_item_action() {
  // The sequence first: input given back by the end stage stays blocked then.
  if (root::get_event("cid_awakes_explorer_ghost")) {
    movie_step = 0;
    root::state().current_cutscene_director = this;
  }
  Interactable_actor::end_use_item_action();
  if (platform::Animator* a = ritual_item_anim.get()) a->set_trigger("go");
  if (platform::SpriteRenderer* spot = sp_item_ritual.get())
    if (Inventory_bh* inv = root::state().inventory.get())
      spot->set_sprite(inv->get_item_sprite(last_string_item_combine, 1));
}

void interactable_dead_explorer::continue_script() {
  Game_Character* player = root::state().player_script.get();
  switch (movie_step++) {
    case 0:
      if (player) {
        player->clean_character_actions();
        player->set_as_director_target();
        player->walk_to(step_ghost.get(), false);
      }
      break;
    case 1:
      if (player && ghost_actor) player->look_at(ghost_actor->look_position());
      // The waking event was added back when the last offering was given, but the ghost appears
      // only here, once the player has turned to him. This call also sets can_talk, without which
      // talk_action in the last step would play the refusal.
      check_ghost();
      invoke("continue_script", 1.5f);
      break;
    default:
      root::state().current_cutscene_director = nullptr;
      talk_action();
      break;
  }
}

// The tree is checked on this object although the talk is directed at ghost_actor, so without a
// dialog_tree here nothing happens.
void interactable_dead_explorer::talk_action() {
  if (!can_talk) {
    create_player_monologe(cant_talk_dialog, "cant_talk");
    return;
  }
  if (!dialog_tree) return;
  if (Game_Character* player = root::state().player_script.get())
    if (Interactable_actor* to = ghost_actor.get()) player->ai_action("talk", to);
}

MURKMOOR_REGISTER_COMPONENT(interactable_dead_explorer)

}  // namespace game
