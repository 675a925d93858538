/*
 * Runs a timed hand-over: player_grab starts the reach and names player_endgrab as the delayed
 * call, which records the event, adds the item and lowers the animator's "tomato" flag. The
 * recorded event lets scene_start put that look back when the scene starts again.
 */
#include "scene_objects/relays/vm_anim_script.h"

#include "engine/root/root.h"
#include "scene_objects/relays/scripted_player_grab.h"

namespace game {

void vm_anim_script::describe(platform::ClassBuilder<vm_anim_script>& c) {
  using V = vm_anim_script;
  c.field("anim", &V::anim)
      .op("give_tomato", &V::give_tomato)
      .op("player_grab", &V::player_grab)
      .op("player_endgrab", &V::player_endgrab);
}

void vm_anim_script::scene_start() {
  if (root::get_event("vm_give_tomato")) give_tomato();
}

void vm_anim_script::give_tomato() {
  if (platform::Animator* a = anim.get()) a->set_bool("tomato", false);
}

void vm_anim_script::player_grab() {
  begin_player_grab(*this, "player_endgrab");
}

void vm_anim_script::player_endgrab() {
  root::add_event("vm_give_tomato");
  root::add_item("tomatoe", 1, true);
  give_tomato();
  end_player_grab();
}

MURKMOOR_REGISTER_COMPONENT(vm_anim_script)

}  // namespace game
