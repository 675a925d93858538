/*
 * Switches a chosen object on or off when a clip calls for it.
 */
#include "frontend/relays/animation_go_appear.h"

#include "frontend/relays/relay_warnings.h"

namespace game {

using relay_warnings::unset;

// The operations are registered by name, so renaming one here breaks the clips that call it.
void animation_go_appear::describe(platform::ClassBuilder<animation_go_appear>& c) {
  c.field("go", &animation_go_appear::go)
      .op("object_appears", &animation_go_appear::object_appears)
      .op("object_disappears", &animation_go_appear::object_disappears);
}

void animation_go_appear::object_appears() {
  if (!go) return unset(*this, "go", "object_appears");
  go->set_active(true);
}

// Only the active flag changes: the object is not destroyed and can appear again.
void animation_go_appear::object_disappears() {
  if (!go) return unset(*this, "go", "object_disappears");
  go->set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(animation_go_appear)

}  // namespace game
