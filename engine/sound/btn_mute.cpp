/*
 * Runs the toggle through the virtual get_mute and set_mute, so a subclass replaces just those two
 * to serve another channel.
 */
#include "engine/sound/btn_mute.h"

#include "engine/sound/music_manager.h"
#include "platform/core/object.h"

namespace game {

void btn_mute::describe(platform::ClassBuilder<btn_mute>& c) {
  c.field("indicator", &btn_mute::indicator);
}

bool btn_mute::get_mute() {
  return music_manager::get_music_mute();
}
void btn_mute::set_mute() {
  music_manager::set_mute_music(!get_mute());
}

void btn_mute::check_state() {
  if (platform::Object* i = indicator.get()) i->set_active(get_mute());
}

void btn_mute::pointer_click() {
  // The flip comes first because check_state reads the flag back.
  set_mute();
  check_state();
}

MURKMOOR_REGISTER_COMPONENT(btn_mute)

}  // namespace game
