/*
 * Records the wake-up event and swaps two scene objects, showing the standing one and hiding the
 * sleeping one; an unset reference is skipped without stopping the other.
 */
#include "scene_objects/relays/wal_anim_script.h"

#include "engine/root/root.h"

namespace game {

void wal_anim_script::describe(platform::ClassBuilder<wal_anim_script>& c) {
  using W = wal_anim_script;
  c.field("walstand", &W::walstand).field("walsleep", &W::walsleep).op("set_awake", &W::set_awake);
}

void wal_anim_script::set_awake() {
  root::add_event("walawake");
  if (platform::Object* o = walstand.get()) o->set_active(true);
  if (platform::Object* o = walsleep.get()) o->set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(wal_anim_script)

}  // namespace game
