/*
 * Has the resolution manager flip vertical sync, then reads the setting back for the indicator.
 */
#include "frontend/options/btn_vsync_on_off.h"

#include "engine/display/resolution_manager.h"
#include "platform/core/object.h"

namespace game {

void btn_vsync_on_off::describe(platform::ClassBuilder<btn_vsync_on_off>& c) {
  c.field("indicator", &btn_vsync_on_off::indicator);
}

void btn_vsync_on_off::pointer_click() {
  resolution_manager::set_vsync();
  // Comes after the flip, or the indicator would show the old setting.
  check_state();
}

void btn_vsync_on_off::check_state() {
  if (platform::Object* i = indicator.get()) i->set_active(resolution_manager::get_vsync());
}

MURKMOOR_REGISTER_COMPONENT(btn_vsync_on_off)

}  // namespace game
