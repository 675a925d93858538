/*
 * Steps through the resolution manager's entries and shows the current one as text. The cursor
 * itself lives in the manager; this component keeps only a copy for display.
 */
#include "frontend/options/btn_change_resolution.h"

#include "engine/display/resolution_manager.h"
#include "platform/core/object.h"

namespace game {

void btn_change_resolution::describe(platform::ClassBuilder<btn_change_resolution>& c) {
  c.field("show_ress_txt", &btn_change_resolution::show_ress_txt)
      .field("btn_apply_resolution", &btn_change_resolution::btn_apply_resolution);
}

// Reads the entry without moving the cursor, so opening the menu changes nothing.
void btn_change_resolution::scene_start() {
  res_actual = resolution_manager::get_resolution();
  refresh_text_resolution();
}

void btn_change_resolution::pointer_click() {
  res_actual = resolution_manager::next_resolution();
  refresh_text_resolution();
  if (platform::Object* apply = btn_apply_resolution.get()) apply->set_active(true);
}

// Formats whatever res_actual holds, so callers must store the new entry first.
void btn_change_resolution::refresh_text_resolution() {
  platform::UiText* text = show_ress_txt.get();
  if (!text) return;
  text->set_text(std::to_string(res_actual.width) + " x " + std::to_string(res_actual.height) +
                 " @ " + std::to_string(res_actual.refresh) + "Hz");
}

MURKMOOR_REGISTER_COMPONENT(btn_change_resolution)

}  // namespace game
