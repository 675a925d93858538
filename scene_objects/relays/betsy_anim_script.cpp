/*
 * Runs Betsy's hand-over in two steps: player_grab starts it and names player_endgrab, which
 * clears the flan, gives the item and then ends the grab. At scene start the flan is also cleared
 * if its event is already set.
 */
#include "scene_objects/relays/betsy_anim_script.h"

#include "engine/root/root.h"
#include "scene_objects/relays/scripted_player_grab.h"

namespace game {

void betsy_anim_script::describe(platform::ClassBuilder<betsy_anim_script>& c) {
  using B = betsy_anim_script;
  c.field("body", &B::body)
      .op("noflan", &B::noflan)
      .op("player_grab", &B::player_grab)
      .op("player_endgrab", &B::player_endgrab);
}

void betsy_anim_script::scene_start() {
  if (root::get_event("betsy_cr_1")) noflan();
}

void betsy_anim_script::noflan() {
  if (platform::Animator* a = body.get()) a->set_bool("flan", false);
}

void betsy_anim_script::player_grab() {
  // This text must match the operation name registered in describe().
  begin_player_grab(*this, "player_endgrab");
}

void betsy_anim_script::player_endgrab() {
  noflan();
  root::add_item("worm_sufle", 1, true);
  end_player_grab();
}

MURKMOOR_REGISTER_COMPONENT(betsy_anim_script)

}  // namespace game
