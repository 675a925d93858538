/*
 * A click applies the pending resolution, then resets the text colour and hides the button's own
 * object.
 */
#include "frontend/options/btn_apply_video_settings.h"

#include "engine/display/resolution_manager.h"
#include "platform/core/object.h"

namespace game {

void btn_apply_video_settings::describe(platform::ClassBuilder<btn_apply_video_settings>& c) {
  c.field("_script_change_color", &btn_apply_video_settings::_script_change_color);
}

void btn_apply_video_settings::pointer_click() {
  resolution_manager::apply_resolution();
  // The colour reference is optional: without it the resolution is still applied and the button
  // hidden.
  if (btn_mouse_over_color* colour = _script_change_color.get()) colour->restart_color();
  object().set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(btn_apply_video_settings)

}  // namespace game
