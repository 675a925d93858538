/*
 * Delays a script's continuation through a timer component on the script's own object. `after`
 * finds or adds the timer and schedules `fire` by name; `fire` continues the target only if its
 * reference still resolves.
 */
#include "scene_objects/kit/delayed_continue.h"

namespace game {

void delayed_continue::describe(platform::ClassBuilder<delayed_continue>& c) {
  c.op("fire", &delayed_continue::fire);
}

void delayed_continue::after(Idirectable& script, float seconds) {
  auto* owner = dynamic_cast<platform::Component*>(&script);
  if (!owner) return;
  delayed_continue* timer = nullptr;
  // Matching on the target gives two scripts on one object separate timers.
  for (delayed_continue* t : owner->object().get_components<delayed_continue>())
    if (t->target.get() == &script) timer = t;
  if (!timer) {
    timer = owner->object().add_component<delayed_continue>();
    timer->target = &script;
  }
  timer->invoke("fire", seconds);
}

void delayed_continue::fire() {
  if (Idirectable* script = target.get()) script->continue_script();
}

MURKMOOR_REGISTER_COMPONENT(delayed_continue)

}  // namespace game
