/*
 * Runs a two-phase timer that turns the barman away and back, and opens the towel for taking in
 * step with it. change_look is the single switch between phases, while frame_update counts time
 * and decides when to call it. Talking turns him to the room and holds the timer.
 */
#include "scene_objects/underworld/bar/Interactable_tito.h"

#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/underworld/bar/Interactable_dishtowel.h"

namespace game {

void Interactable_tito::describe(platform::ClassBuilder<Interactable_tito>& c) {
  using T = Interactable_tito;
  c.field("tito_anim", &T::tito_anim)
      .field("towel_script", &T::towel_script)
      .field("glass", &T::glass)
      .field("time_look_behind", &T::time_look_behind)
      .field("time_looking_behind", &T::time_looking_behind)
      .op("end_talk", &T::end_talk)
      .op("restart_timer", &T::restart_timer);
}

// Keeps flag, animation and towel together and restarts the count, so a phase begins at zero.
// Setting looking_behind alone would leave the towel in the wrong state.
void Interactable_tito::change_look(bool b) {
  looking_behind = b;
  cont_look_behind = 0;
  if (platform::Animator* a = tito_anim.get()) a->set_bool("look", b);
  if (Interactable_dishtowel* towel = towel_script.get()) towel->can_be_use = b;
}

void Interactable_tito::cant_use_item_action() {
  if (last_string_item_combine == "few_gold_coins") {
    change_look(false);
    create_player_monologe(diag_few_gold);
    return;
  }
  Interactable_actor::cant_use_item_action();
}

void Interactable_tito::talk_action() {
  can_look_behind = false;
  change_look(false);
  Interactable_actor::talk_action();
}

void Interactable_tito::frame_update() {
  const bool glass_shown = glass && glass->active_self();
  // With the defaults he turns away at 5 s and back 3 s later. While the cycle is held the count
  // keeps its value, and once no dialog tree is open the other branch lifts the talk's hold; a
  // shown glass still blocks the count.
  if (can_look_behind && !glass_shown) {
    cont_look_behind += run().delta_time();
    if (looking_behind && cont_look_behind >= time_looking_behind)
      change_look(false);
    else if (!looking_behind && cont_look_behind >= time_look_behind)
      change_look(true);
  } else if (!root::state().current_dialog_tree) {
    can_look_behind = true;
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_tito)

}  // namespace game
