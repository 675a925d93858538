#include "scene_objects/relays/mayor_anim_scripts.h"

#include "engine/root/root.h"

namespace game {

void mayor_anim_scripts::describe(platform::ClassBuilder<mayor_anim_scripts>& c) {
  using M = mayor_anim_scripts;
  c.field("body", &M::body).field("pills", &M::pills).op("noflan", &M::noflan);
}

void mayor_anim_scripts::scene_start() {
  if (root::get_event("mayor_d_1")) noflan();
}

void mayor_anim_scripts::noflan() {
  if (platform::Object* o = pills.get()) o->set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(mayor_anim_scripts)

}  // namespace game
