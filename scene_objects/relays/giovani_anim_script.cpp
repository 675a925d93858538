/*
 * Switches the drink flag and runs a hand-over that needs permission first. set_grab grants it,
 * cid_grab spends it and names endgrab as the closing step, which clears the drink before it ends
 * the grab.
 */
#include "scene_objects/relays/giovani_anim_script.h"

#include "scene_objects/relays/scripted_player_grab.h"

namespace game {

void giovani_anim_script::describe(platform::ClassBuilder<giovani_anim_script>& c) {
  using G = giovani_anim_script;
  c.field("anim", &G::anim)
      .field("can_grab", &G::can_grab)
      .op("set_grab", &G::set_grab)
      .op("drink", &G::drink)
      .op("nodrink", &G::nodrink)
      .op("cid_grab", &G::cid_grab)
      .op("endgrab", &G::endgrab);
}

void giovani_anim_script::set_grab() {
  can_grab = true;
}

void giovani_anim_script::drink() {
  if (platform::Animator* a = anim.get()) a->set_bool("item", true);
}

void giovani_anim_script::nodrink() {
  if (platform::Animator* a = anim.get()) a->set_bool("item", false);
}

void giovani_anim_script::cid_grab() {
  // A repeated call does nothing until set_grab runs again, so a looping clip cannot start a
  // second grab.
  if (!can_grab) return;
  begin_player_grab(*this, "endgrab");
  can_grab = false;
}

void giovani_anim_script::endgrab() {
  nodrink();
  end_player_grab();
}

MURKMOOR_REGISTER_COMPONENT(giovani_anim_script)

}  // namespace game
