/*
 * Looks up one story flag at scene start and activates the target if it is recorded; it never
 * deactivates anything.
 */
#include "engine/switches/Enable_on_event.h"

#include "engine/root/root.h"

namespace game {

void Enable_on_event::describe(platform::ClassBuilder<Enable_on_event>& c) {
  c.field("go", &Enable_on_event::go).field("event_name", &Enable_on_event::event_name);
}

void Enable_on_event::scene_start() {
  // The default name "none" means no flag, so nothing is looked up.
  if (event_name == "none") return;
  platform::Object* target = go.get();
  if (target && root::get_event(event_name)) target->set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(Enable_on_event)

}  // namespace game
