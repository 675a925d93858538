/*
 * A click gives the target the configured state; it does not toggle, so a second click asks for
 * the same state again.
 */
#include "frontend/widgets/btn_change_gameobject_active.h"

#include "platform/input/input.h"

namespace game {

void btn_change_gameobject_active::describe(
    platform::ClassBuilder<btn_change_gameobject_active>& c) {
  c.field("target", &btn_change_gameobject_active::target)
      .field("active", &btn_change_gameobject_active::active);
}

void btn_change_gameobject_active::pointer_click() {
  // An unset target makes the click do nothing.
  if (target) target->set_active(active);
}

MURKMOOR_REGISTER_COMPONENT(btn_change_gameobject_active)

}  // namespace game
