/*
 * Gives the bowl its empty name and clears its own refusal lines, either right after a pick-up or
 * at scene start when none are left.
 */
#include "scene_objects/town/Interactable_peanuts.h"

namespace game {

void Interactable_peanuts::describe(platform::ClassBuilder<Interactable_peanuts>& c) {
  c.field("sp_peanuts_empty", &Interactable_peanuts::sp_peanuts_empty)
      .op("change_desc", &Interactable_peanuts::change_desc);
}

void Interactable_peanuts::scene_start() {
  check_start_disapear();
  if (quantity < 1) change_desc();
}

void Interactable_peanuts::complete_use_action() {
  Interactable_object::complete_use_action();
  // Runs after the base pick-up, whatever quantity remains.
  change_desc();
}

void Interactable_peanuts::change_desc() {
  cant_talk_dialog.clear();
  cant_use_dialog.clear();
  display_name = "peanuts_empty";
  text_command_display_talkto = "talkto";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_peanuts)

}  // namespace game
