#include "engine/characters/snap_to_object_on_start.h"

namespace game {

void snap_to_object_on_start::describe(platform::ClassBuilder<snap_to_object_on_start>& c) {
  c.field("target", &snap_to_object_on_start::target);
}

// Under a parent of zero width there is no scale that matches: the unit scale stays.
void snap_to_object_on_start::scene_start() {
  platform::Object* t = target.get();
  if (!t) return;
  object().set_position(t->position());
  object().set_local_scale({1, 1, 1});
  float own = object().lossy_scale().x;
  if (own == 0) return;
  aux = t->lossy_scale().x / own;
  object().set_local_scale({aux, aux, aux});
}

MURKMOOR_REGISTER_COMPONENT(snap_to_object_on_start)

}  // namespace game
