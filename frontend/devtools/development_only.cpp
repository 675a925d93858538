/*
 * Deactivates its own object at creation when development tools are hidden, and otherwise changes
 * nothing.
 */
#include "frontend/devtools/development_only.h"

#include "engine/dev/global_development.h"
#include "platform/core/object.h"

namespace game {

void development_only::on_create() {
  if (global_development::hide_develop_tools()) object().set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(development_only)

}  // namespace game
