/*
 * Decides from recorded events whether an object is active. A gate with both lists empty passes.
 */
#include "scene_objects/kit/event_visibility.h"

#include "engine/root/root.h"
#include "platform/core/object.h"

namespace game {

bool event_gate::passes() const {
  for (const std::string& e : all_of)
    if (!root::get_event(e)) return false;
  for (const std::string& e : none_of)
    if (root::get_event(e)) return false;
  return true;
}

bool show_only_when(platform::Object& object, const event_gate& gate) {
  const bool shown = gate.passes();
  // Set in both directions, so an inactive object is switched on when its gate passes.
  object.set_active(shown);
  return shown;
}

}  // namespace game
