/*
 * Runs the pelican's drinking as a chain of delayed calls. use_item_action blocks input and speaks
 * the offer, animate_use plays the drinking, and complete_use_item_action splits by item. An
 * ordinary drink ends there with an empty glass; sewer water goes through barf and leaves the
 * closing lines to continue_script. last_string_item_combine is read at both ends of the chain, so
 * it must keep its value throughout.
 */
#include "scene_objects/underworld/beach/Interactable_pelican.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_pelican::describe(platform::ClassBuilder<Interactable_pelican>& c) {
  c.field("pelican_anim", &Interactable_pelican::pelican_anim)
      .op("continue_script", &Interactable_pelican::continue_script)
      .op("barf", &Interactable_pelican::barf);
}

void Interactable_pelican::use_item_action() {
  const bool sewer = last_string_item_combine == "sewer_water_glass";
  end_use_item_dialog = {sewer ? "pelican_item_sewer_2" : "pelican_item_drink_2"};
  start_use_item_dialog = {sewer ? "pelican_item_sewer_1" : "pelican_item_drink_1"};
  root::set_Input_blocked(true);
  // The offer is spoken first; its end starts the drinking (animate_use).
  create_start_monologue(start_use_item_dialog);
}

void Interactable_pelican::animate_use() {
  if (Game_Character* acting = current_user.get()) acting->hide_body();
  if (platform::Animator* a = pelican_anim.get()) a->set_trigger("drink");
  // The player's body stays hidden for these 1.6 s; complete_use_item_action shows it again on
  // both branches.
  invoke("complete_use_item_action", 1.6f);
}

void Interactable_pelican::complete_use_item_action() {
  Game_Character* acting = current_user.get();
  if (acting) acting->show_body();
  if (last_string_item_combine == "sewer_water_glass") {
    // This branch gives no glass and skips end_use_item_action: as director, this object finishes
    // the use in continue_script.
    root::state().current_cutscene_director = this;
    invoke("barf", 0.1f);
    if (acting) acting->clean_character_actions();
    return;
  }
  root::add_item("empty_glass_long", 1, false);
  end_use_item_action();
}

void Interactable_pelican::barf() {
  if (platform::Animator* a = pelican_anim.get()) {
    // Layer 1 is weighted out for the barf and comes back to 1 in continue_script.
    a->set_layer_weight(1, 0);
    a->set_trigger("barf");
  }
  root::add_event(event_fishbarf);
}

void Interactable_pelican::continue_script() {
  root::state().current_cutscene_director = nullptr;
  if (platform::Animator* a = pelican_anim.get()) a->set_layer_weight(1, 1);
  create_player_monologe(end_use_item_dialog);
}

void Interactable_pelican::cant_use_item_action() {
  // Two refused items have their own replies; the rest get the base class's answer.
  if (last_string_item_combine == "coconut") {
    create_player_monologe(diag_coco);
  } else if (last_string_item_combine == "evil_juice_bottle") {
    create_player_monologe(diag_juice);
  } else {
    Interactable_object::cant_use_item_action();
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_pelican)

}  // namespace game
