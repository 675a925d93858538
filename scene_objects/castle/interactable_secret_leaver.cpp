/*
 * Plays a lever pull whose outcome depends on two events, the broken mechanism and the cable
 * already set off. complete_use_action() moves the lever, then finish_anim() drops the weight,
 * releases the cable or just speaks. The first two outcomes make the player grab and get up
 * through two timed calls, so the base ending comes 1.5 s later.
 */
#include "scene_objects/castle/interactable_secret_leaver.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void interactable_secret_leaver::describe(platform::ClassBuilder<interactable_secret_leaver>& c) {
  using S = interactable_secret_leaver;
  c.field("heavy", &S::heavy)
      .field("cable", &S::cable)
      .field("leaver", &S::leaver)
      .field("step_heavy", &S::step_heavy)
      .op("stand_up", &S::stand_up)
      .op("base_end_use_action", &S::base_end_use_action);
}

void interactable_secret_leaver::scene_start() {
  check_start_disapear();
  // Past this point the cable was released on an earlier visit: it is set to its ready state and
  // the lever is no longer usable.
  if (!root::get_event(secret_leaver)) return;
  start_use_dialog.clear();
  if (platform::Animator* c = cable.get()) c->set_bool("ready", true);
  can_be_use = false;
}

void interactable_secret_leaver::complete_use_action() {
  Interactable_object::complete_use_action();
  if (platform::Animator* l = leaver.get()) l->set_trigger("go");
}

void interactable_secret_leaver::end_use_action() {
  finish_anim();
}

void interactable_secret_leaver::finish_anim() {
  if (root::get_event("broken_compmec")) {
    start_use_dialog.clear();
    // finish_anim() leaves can_be_use alone, so a second pull in the same visit can land here; it
    // ends at once, with no animation or wait.
    if (root::get_event(secret_leaver)) {
      end_use_dialog = {"cidtrap_hidden_lever_nograb2"};
      Interactable_object::end_use_action();
      return;
    }
    end_use_dialog = {"cidtrap_hidden_lever_nograb"};
    if (platform::Animator* c = cable.get()) c->set_trigger("go");
    root::add_event(secret_leaver);
  } else if (platform::Animator* h = heavy.get()) {
    h->set_trigger("go");
  }
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->copy_direction(step_heavy.get());
    player->animate("grab");
  }
  invoke("stand_up", kOnTheFloor);
}

void interactable_secret_leaver::stand_up() {
  if (Game_Character* player = root::state().player_script.get()) player->animate("end_grab");
  invoke("base_end_use_action", kStandUp);
}

void interactable_secret_leaver::base_end_use_action() {
  Interactable_object::end_use_action();
}

MURKMOOR_REGISTER_COMPONENT(interactable_secret_leaver)

}  // namespace game
