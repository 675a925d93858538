/*
 * Switches the boat and bike flags on Bob's animator and runs the boat's hand-over. player_grab
 * starts the grab and names player_endgrab as its closing step, which gives the item, clears the
 * boat and then ends the grab.
 */
#include "scene_objects/relays/bob_anim_script.h"

#include "engine/root/root.h"
#include "scene_objects/relays/scripted_player_grab.h"

namespace game {

void bob_anim_script::describe(platform::ClassBuilder<bob_anim_script>& c) {
  using B = bob_anim_script;
  c.field("anim", &B::anim)
      .op("noboat", &B::noboat)
      .op("reset_boat", &B::reset_boat)
      .op("show_bike", &B::show_bike)
      .op("player_grab", &B::player_grab)
      .op("player_endgrab", &B::player_endgrab);
}

void bob_anim_script::noboat() {
  // Recorded even when no animator is set.
  root::add_event("bobgiveboat");
  if (platform::Animator* a = anim.get()) a->set_bool("boat", false);
}

void bob_anim_script::reset_boat() {
  // Only the flag goes back; the "bobgiveboat" event stays recorded.
  if (platform::Animator* a = anim.get()) a->set_bool("boat", true);
}

void bob_anim_script::show_bike() {
  if (platform::Animator* a = anim.get()) a->set_bool("bike", true);
}

void bob_anim_script::player_grab() {
  begin_player_grab(*this, "player_endgrab");
}

void bob_anim_script::player_endgrab() {
  root::add_item("paper_boat", 1, true);
  noboat();
  end_player_grab();
}

MURKMOOR_REGISTER_COMPONENT(bob_anim_script)

}  // namespace game
