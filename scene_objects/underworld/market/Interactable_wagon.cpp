/*
 * Moves the wagon aside and records it in event_push. A push plays "go" with the grab sound and
 * ends the player's grab pose; when the event is already set at scene start, check_wagonpush sends
 * "done" instead, without the sound. Both paths call disable_wagon, so either way the wagon can no
 * longer be used and the entrance is shown.
 */
#include "scene_objects/underworld/market/Interactable_wagon.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_wagon::describe(platform::ClassBuilder<Interactable_wagon>& c) {
  c.field("wagon_anim", &Interactable_wagon::wagon_anim)
      .field("sewer_entrance", &Interactable_wagon::sewer_entrance)
      .field("event_push", &Interactable_wagon::event_push);
}

void Interactable_wagon::scene_start() {
  check_start_disapear();
  check_wagonpush();
}

void Interactable_wagon::complete_use_action() {
  disable_wagon();
  push_anim();
  root::add_event(event_push);
  if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
}

void Interactable_wagon::check_wagonpush() {
  if (!root::get_event(event_push)) return;
  if (platform::Animator* a = wagon_anim.get()) a->set_trigger("done");
  disable_wagon();
}

void Interactable_wagon::disable_wagon() {
  can_be_use = false;
  if (platform::Object* entrance = sewer_entrance.get()) entrance->set_active(true);
}

void Interactable_wagon::push_anim() {
  grab_sound();
  if (platform::Animator* a = wagon_anim.get()) a->set_trigger("go");
}

MURKMOOR_REGISTER_COMPONENT(Interactable_wagon)

}  // namespace game
