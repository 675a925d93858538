/*
 * Activates the pills when noflan is called, and again at scene start if the event is set and they
 * have not been picked up.
 */
#include "scene_objects/relays/mayor_anim_scripts.h"

#include "engine/root/root.h"
#include "scene_objects/kit/picked_up.h"

namespace game {

void mayor_anim_scripts::describe(platform::ClassBuilder<mayor_anim_scripts>& c) {
  using M = mayor_anim_scripts;
  c.field("body", &M::body).field("pills", &M::pills).op("noflan", &M::noflan);
}

void mayor_anim_scripts::scene_start() {
  // Once taken, the pills stay taken.
  platform::Object* jar = pills.get();
  if (root::get_event("mayor_d_1") && !(jar && picked_up(*jar))) noflan();
}

// Touches only the pills; the body animator is left alone.
void mayor_anim_scripts::noflan() {
  if (platform::Object* o = pills.get()) o->set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(mayor_anim_scripts)

}  // namespace game
