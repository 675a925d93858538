/*
 * The first_grab flag splits complete_use_action and end_use_action into an opening pass and a
 * taking pass. On the opening pass the box registers itself as current director, so the end of its
 * lines comes back through continue_script, which schedules end_cutscene by name. That sends the
 * player to grab the box again, now with the flag false.
 */
#include "scene_objects/castle/Interactable_box.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Interactable_box::describe(platform::ClassBuilder<Interactable_box>& c) {
  c.field("sfx_open", &Interactable_box::sfx_open)
      .op("end_cutscene", &Interactable_box::end_cutscene)
      .op("continue_script", &Interactable_box::continue_script);
}

void Interactable_box::scene_start() {
  grab_id = "mush_fertilizer";
  check_start_disapear();
}

void Interactable_box::use_action() {
  Interactable_object::use_action();
}

void Interactable_box::complete_use_action() {
  if (first_grab) {
    if (sfx_open) music_manager::play_sound(sfx_open);
    if (sp_replace_grab && sp_render) sp_render->set_sprite(sp_replace_grab);
    if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
    // Returning before the base call leaves the horn and the fertilizer for the second pass.
    return;
  }
  root::add_item("party_horn", 1, true);
  Interactable_object::complete_use_action();
}

void Interactable_box::end_use_action() {
  if (!first_grab) {
    root::set_Input_blocked(false);
    return;
  }
  // Cleared only here because complete_use_action tests the same flag earlier in the pass.
  first_grab = false;
  root::state().current_cutscene_director = this;
  create_player_monologe(end_use_dialog, "none");
}

void Interactable_box::continue_script() {
  invoke("end_cutscene", 0.1f);
}

void Interactable_box::end_cutscene() {
  root::state().current_cutscene_director = nullptr;
  if (Game_Character* player = root::state().player_script.get()) player->ai_action("grab", this);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_box)

}  // namespace game
