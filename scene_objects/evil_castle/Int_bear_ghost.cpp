/*
 * Moves a ghost between a normal and a scared mood, and lets him be taken only while scared.
 * check_scared() turns the recorded event into flags, animation and lines, both on load and right
 * after the scare. continue_script() sets off that scare with two timers, and a successful grab
 * ends with the ghost switched off.
 */
#include "scene_objects/evil_castle/Int_bear_ghost.h"

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Int_bear_ghost::describe(platform::ClassBuilder<Int_bear_ghost>& c) {
  using I = Int_bear_ghost;
  c.field("ghost_anim", &I::ghost_anim)
      .field("sfx_ghost_scared", &I::sfx_ghost_scared)
      .field("diag_exam_alt", &I::diag_exam_alt)
      .field("cant_talk_alt", &I::cant_talk_alt)
      .field("ghost_scared", &I::ghost_scared)
      .op("continue_script", &I::continue_script)
      .op("ghost_disapears", &I::ghost_disapears)
      .op("gets_scared", &I::gets_scared)
      .op("gets_normal", &I::gets_normal)
      .op("cid_groar", &I::cid_groar);
}

void Int_bear_ghost::scene_start() {
  check_start_disapear();
  if (root::get_event(grab_event)) {
    disapear();
    return;
  }
  check_scared();
}

void Int_bear_ghost::check_scared() {
  if (!root::get_event(ghost_scared)) return;
  can_talk = false;
  check_start_disapear();
  can_be_use = true;
  scared = true;
  if (platform::Animator* a = ghost_anim.get()) a->set_trigger("scared");
  cant_talk_dialog = cant_talk_alt;
  look_dialog = diag_exam_alt;
}

void Int_bear_ghost::continue_script() {
  if (root::state().current_cutscene_director.get() == this)
    root::state().current_cutscene_director = nullptr;
  // The player's line comes at 0.5 s and the ghost's reaction 0.2 s after it.
  invoke("cid_groar", 0.5f);
  invoke("gets_scared", 0.7f);
}

void Int_bear_ghost::cid_groar() {
  root::generic_one_liner("cute_gost_notalk_3");
}

void Int_bear_ghost::gets_scared() {
  // Has to be recorded first, because check_scared() returns at once without it.
  root::add_event(ghost_scared);
  music_manager::play_sound(sfx_ghost_scared);
  check_scared();
}

void Int_bear_ghost::grab_item() {
  if (scared) Interactable_object::grab_item();
}

void Int_bear_ghost::complete_use_action() {
  Interactable_object::complete_use_action();
  gets_normal();
}

void Int_bear_ghost::gets_normal() {
  if (!scared) return;
  // The event goes but the scared flag stays, as end_use_action() still needs it to tell a real
  // grab from a refused one.
  root::remove_event(ghost_scared);
  if (platform::Animator* a = ghost_anim.get()) a->set_trigger("dead");
}

void Int_bear_ghost::end_use_action() {
  if (!scared) {
    root::set_Input_blocked(false);
    create_player_monologe(cant_use_dialog, "cant_grab");
    return;
  }
  scared = false;
  // Leaves a second for the "dead" animation before the object is switched off.
  invoke("ghost_disapears", 1);
}

void Int_bear_ghost::ghost_disapears() {
  object().set_active(false);
  // Only the end lines give input back; without them it is given back here.
  if (end_use_dialog.empty()) root::set_Input_blocked(false);
  create_player_monologe(end_use_dialog);
}

MURKMOOR_REGISTER_COMPONENT(Int_bear_ghost)

}  // namespace game
