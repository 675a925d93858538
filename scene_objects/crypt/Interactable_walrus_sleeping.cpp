/*
 * Accepts one item, then plays a short scene that leaves for the graveyard. Using the item makes
 * this object the director and blocks input before the lines start; continue_script() then
 * finishes the scene.
 */
#include "scene_objects/crypt/Interactable_walrus_sleeping.h"

#include "engine/root/root.h"

namespace game {

void Interactable_walrus_sleeping::describe(
    platform::ClassBuilder<Interactable_walrus_sleeping>& c) {
  c.field("wal_anim", &Interactable_walrus_sleeping::wal_anim)
      .op("continue_script", &Interactable_walrus_sleeping::continue_script);
}

void Interactable_walrus_sleeping::scene_start() {
  remove_combine_item = true;
  combine_id = "cafe_muerte";
  if (root::get_event("walawake")) object().set_active(false);
}

void Interactable_walrus_sleeping::end_use_item_action() {
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
  create_player_monologe(start_use_item_dialog);
}

void Interactable_walrus_sleeping::continue_script() {
  root_state& s = root::state();
  // The role is cleared only if still held, so another director is not wiped out.
  if (s.current_cutscene_director.get() == this) s.current_cutscene_director = nullptr;
  // Recorded so that this object hides itself on the next visit.
  root::add_event("walawake");
  root::set_screen_fade(1, 0.2f, 3);
  root::change_scene("graveyard", true, true);
  s.player_spawn = "step_cript";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_walrus_sleeping)

}  // namespace game
