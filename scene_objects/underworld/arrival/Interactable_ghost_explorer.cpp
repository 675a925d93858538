/*
 * Switches a ghost between a normal and a scared state, with the event named by ghostly_scared as
 * the lasting record and the scared flag as its counterpart in the scene. A thrown item starts the
 * stepped script, whose second step schedules the scare; a completed use action on the scared
 * ghost calms him and removes the event. The flag outlives that calming until end_use_action,
 * which reads it to choose between the calmed-down lines and a refusal.
 */
#include "scene_objects/underworld/arrival/Interactable_ghost_explorer.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"

namespace game {

void Interactable_ghost_explorer::describe(platform::ClassBuilder<Interactable_ghost_explorer>& c) {
  using G = Interactable_ghost_explorer;
  c.field("ghost_look_go", &G::ghost_look_go)
      .field("ghost_anim", &G::ghost_anim)
      .field("cid_throws_bone_anim", &G::cid_throws_bone_anim)
      .field("sfx_ghost_scared", &G::sfx_ghost_scared)
      .field("timer_look_cid", &G::timer_look_cid)
      .op("continue_script", &G::continue_script)
      .op("dialog_return_to_normal", &G::dialog_return_to_normal)
      .op("set_timer", &G::set_timer);
}

void Interactable_ghost_explorer::scene_start() {
  check_start_disapear();
  check_scared();
}

// Brings the actor in line with the event, so it serves both a scene entered with the ghost
// already scared and a scare that has just happened. Without the event only the look line is set;
// can_talk and can_be_use keep their values.
void Interactable_ghost_explorer::check_scared() {
  if (!root::get_event(ghostly_scared)) {
    look_dialog = look_diag_normal;
    return;
  }
  check_start_disapear();
  can_be_use = true;
  scared = true;
  if (platform::Animator* a = ghost_anim.get()) a->set_trigger("scared");
  can_talk = false;
  look_dialog = look_diag_scared;
}

void Interactable_ghost_explorer::gets_scared() {
  root::add_event(ghostly_scared);
  if (sfx_ghost_scared) music_manager::play_sound(sfx_ghost_scared);
  check_scared();
}

// Leaves scared true, because end_use_action still has to read it and clears it itself. Clearing
// it here would send a successful grab down the refusal branch.
void Interactable_ghost_explorer::gets_normal() {
  if (!scared) return;
  root::remove_event(ghostly_scared);
  if (platform::Animator* a = ghost_anim.get()) a->set_trigger("dead");
  can_talk = true;
  look_dialog = look_diag_normal;
}

void Interactable_ghost_explorer::complete_use_action() {
  Interactable_actor::complete_use_action();
  gets_normal();
}

void Interactable_ghost_explorer::end_use_action() {
  if (scared) {
    scared = false;
    invoke("dialog_return_to_normal", 2.0f);
    return;
  }
  create_player_monologe(cant_use_dialog, "cant_grab");
  root::set_Input_blocked(false);
}

void Interactable_ghost_explorer::dialog_return_to_normal() {
  create_player_monologe(diag_back_to_normal);
}

void Interactable_ghost_explorer::grab_item() {
  if (scared) Interactable_actor::grab_item();
}

void Interactable_ghost_explorer::use_item_action() {
  // Each throw runs the script from its start: a second throw in the same visit
  // must not find the counter past its end and leave the ghost as the sequence.
  movie_step = 0;
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  continue_script();
}

void Interactable_ghost_explorer::complete_use_item_action() {
  gets_scared();
}

void Interactable_ghost_explorer::cant_use_item_action() {
  if (last_string_item_combine == "gost_ecto") {
    create_player_monologe({"gostly_item_ectoplasm"});
    return;
  }
  Interactable_actor::cant_use_item_action();
}

void Interactable_ghost_explorer::special_mouseenter_function() {
  if (root::get_event("ghostexpl_intro_1")) display_name = "gostly";
}

void Interactable_ghost_explorer::set_timer(float t) {
  invoke("continue_script", t);
}

void Interactable_ghost_explorer::continue_script() {
  Game_Character* acting = current_user.get();
  platform::Object* thrower = cid_throws_bone_anim ? &cid_throws_bone_anim->object() : nullptr;
  switch (movie_step++) {
    case 0:
      create_player_monologe(start_use_item_dialog);
      break;
    case 1:
      if (acting) acting->hide_body();
      if (thrower) thrower->set_active(true);
      // The scare lands 0.5 s into the throw and the next step comes at 1.3 s, so the ghost has
      // been scared for 0.8 s when the player's body returns.
      invoke("complete_use_item_action", 0.5f);
      set_timer(1.3f);
      break;
    case 2:
      if (acting) acting->show_body();
      if (thrower) thrower->set_active(false);
      root::state().current_cutscene_director = nullptr;
      create_player_monologe(end_use_item_dialog);
      break;
    default:
      break;
  }
}

void Interactable_ghost_explorer::frame_update() {
  // The frame that takes the timer to zero or below still returns, so the facing starts one frame
  // later.
  if (timer_look_cid > 0) {
    timer_look_cid -= run().delta_time();
    return;
  }
  platform::Object* look = ghost_look_go.get();
  Game_Character* player = root::state().player_script.get();
  if (!look || !player) return;
  // A player at x 2 and a ghost at x 5 give a scale of -1; equal positions give 1. The whole local
  // scale is overwritten, so another size set on this object would be lost.
  const bool left = player->object().position().x < look->position().x;
  look->set_local_scale({left ? -1.0f : 1.0f, 1, 1});
}

MURKMOOR_REGISTER_COMPONENT(Interactable_ghost_explorer)

}  // namespace game
