/*
 * Activates the listed scene objects at creation when the root state says desktop build, skipping
 * empty references; on other builds it leaves them untouched.
 */
#include "frontend/achievements/desktop_edition_objects.h"

#include "engine/root/root.h"
#include "platform/core/object.h"

namespace game {

void desktop_edition_objects::describe(platform::ClassBuilder<desktop_edition_objects>& c) {
  c.field("objects", &desktop_edition_objects::objects);
}

void desktop_edition_objects::on_create() {
  if (!root::state().desktop_build) return;
  for (auto& o : objects)
    if (o) o->set_active(true);
}

MURKMOOR_REGISTER_COMPONENT(desktop_edition_objects)

}  // namespace game
