/*
 * Flips the subtitles flag held in the shared root state, saves it and keeps the indicator in
 * step.
 */
#include "frontend/options/btn_subtitles_on_off.h"

#include "engine/root/root.h"
#include "platform/core/object.h"

namespace game {

void btn_subtitles_on_off::describe(platform::ClassBuilder<btn_subtitles_on_off>& c) {
  c.field("indicator", &btn_subtitles_on_off::indicator);
}

void btn_subtitles_on_off::scene_start() {
  platform::Object* i = indicator.get();
  if (!i) {
    // Leaves at once afterwards, because the null indicator would be dereferenced below.
    object().destroy();
    return;
  }
  i->set_active(root::state().subtitles_on);
}

void btn_subtitles_on_off::pointer_click() {
  root_state& s = root::state();
  s.subtitles_on = !s.subtitles_on;
  // The save takes no value, so the flag must be flipped first.
  root::save_gameplay_pref();
  if (platform::Object* i = indicator.get()) i->set_active(s.subtitles_on);
}

MURKMOOR_REGISTER_COMPONENT(btn_subtitles_on_off)

}  // namespace game
