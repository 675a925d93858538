/*
 * Activates the lizard tail when set_lizard_tail is called, and again at scene start if the event
 * is recorded and the tail has not been picked up.
 */
#include "scene_objects/relays/jack_anim_script.h"

#include "engine/root/root.h"
#include "scene_objects/kit/picked_up.h"

namespace game {

void jack_anim_script::describe(platform::ClassBuilder<jack_anim_script>& c) {
  using J = jack_anim_script;
  c.field("event_lizard", &J::event_lizard)
      .field("lizard_tail", &J::lizard_tail)
      .op("set_lizard_tail", &J::set_lizard_tail);
}

void jack_anim_script::scene_start() {
  // Once taken, the tail stays taken.
  platform::Object* tail = lizard_tail.get();
  // An unset tail counts as not taken; set_lizard_tail tests the reference again before using it.
  if (root::get_event("green_lizard_appear") && !(tail && picked_up(*tail))) set_lizard_tail();
}

void jack_anim_script::set_lizard_tail() {
  root::add_event("green_lizard_appear");
  if (platform::Object* tail = lizard_tail.get()) tail->set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(jack_anim_script)

}  // namespace game
