/*
 * Turns the events of Jeffrey's clips into animator flags, a step of the running script, or a
 * gesture of the player. The hand-over has two halves: cid_give() starts the player's grab and
 * books cid_end_give() to finish it.
 */
#include "scene_objects/town/jeffrey_anim_scripts.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void jeffrey_anim_scripts::describe(platform::ClassBuilder<jeffrey_anim_scripts>& c) {
  using J = jeffrey_anim_scripts;
  c.field("anim", &J::anim)
      .op("bottle_true", &J::bottle_true)
      .op("bottle_false", &J::bottle_false)
      .op("grab_wiskey", &J::grab_wiskey)
      .op("continue_movie", &J::continue_movie)
      .op("cid_give", &J::cid_give)
      .op("cid_end_give", &J::cid_end_give);
}

void jeffrey_anim_scripts::bottle_true() {
  if (platform::Animator* a = anim.get()) a->set_bool("floor_bottle", true);
}

void jeffrey_anim_scripts::bottle_false() {
  if (platform::Animator* a = anim.get()) a->set_bool("floor_bottle", false);
}

void jeffrey_anim_scripts::grab_wiskey() {
  if (platform::Animator* a = anim.get()) a->set_bool("whiskey", true);
}

void jeffrey_anim_scripts::continue_movie() {
  root::continue_script();
}

// Earlier actions are cleared before the grab starts. The second half is booked even when there is
// no player; it looks him up again and then does nothing.
void jeffrey_anim_scripts::cid_give() {
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate("grab");
  }
  // The call is booked by name, so renaming cid_end_give() means changing this string and the op
  // in describe().
  invoke("cid_end_give", kGiveDelay);
}

void jeffrey_anim_scripts::cid_end_give() {
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate("end_grab");
  }
}

MURKMOOR_REGISTER_COMPONENT(jeffrey_anim_scripts)

}  // namespace game
