/*
 * Flips full screen through the resolution manager and mirrors the outcome in an indicator; no
 * copy of the setting is kept here.
 */
#include "frontend/options/btn_fullscreen.h"

#include "engine/display/resolution_manager.h"
#include "platform/core/object.h"

namespace game {

void btn_fullscreen::describe(platform::ClassBuilder<btn_fullscreen>& c) {
  c.field("indicator", &btn_fullscreen::indicator);
}

void btn_fullscreen::pointer_click() {
  resolution_manager::switch_fullscreen_on_off();
  // Must follow the switch, since it reads the manager's new state.
  check_fullscreen_state();
}

void btn_fullscreen::check_fullscreen_state() {
  if (platform::Object* i = indicator.get()) i->set_active(!resolution_manager::state().fullscreen);
}

MURKMOOR_REGISTER_COMPONENT(btn_fullscreen)

}  // namespace game
