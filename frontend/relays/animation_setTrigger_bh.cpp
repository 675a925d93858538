/*
 * Passes a call of the set_trigger operation on to the animator in anim, or logs a warning when
 * that reference is unset.
 */
#include "frontend/relays/animation_setTrigger_bh.h"

#include "frontend/relays/relay_warnings.h"

namespace game {

using relay_warnings::unset;

void animation_setTrigger_bh::describe(platform::ClassBuilder<animation_setTrigger_bh>& c) {
  c.field("anim", &animation_setTrigger_bh::anim)
      .field("trigger_name", &animation_setTrigger_bh::trigger_name)
      .op("set_trigger", &animation_setTrigger_bh::set_trigger);
}

void animation_setTrigger_bh::set_trigger() {
  // unset returns void, so this line logs and leaves before anim is dereferenced.
  if (!anim) return unset(*this, "anim", "set_trigger");
  anim->set_trigger(trigger_name);
}

MURKMOOR_REGISTER_COMPONENT(animation_setTrigger_bh)

}  // namespace game
