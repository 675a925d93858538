/*
 * Activates the target at scene start unless the preference stored under message_name already
 * holds that same name.
 */
#include "frontend/menu/display_main_scene_message.h"

#include "platform/run.h"
#include "platform/services/preferences.h"

namespace game {

void display_main_scene_message::describe(platform::ClassBuilder<display_main_scene_message>& c) {
  c.field("message_name", &display_main_scene_message::message_name)
      .field("target", &display_main_scene_message::target);
}

void display_main_scene_message::scene_start() {
  platform::Object* notice = target.get();
  // Returning before the preference is written means a missing target does not count as shown.
  if (!notice) return;
  platform::Preferences& prefs = run().prefs();
  if (prefs.get_string(message_name) == message_name) return;
  notice->set_active(true);
  prefs.set_string(message_name, message_name);
}

MURKMOOR_REGISTER_COMPONENT(display_main_scene_message)

}  // namespace game
