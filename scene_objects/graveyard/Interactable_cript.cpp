/*
 * Sets the crypt's state from recorded events: light and door flag once at scene start, the look
 * text on each mouse enter, so a slip recorded mid-scene shows without a new scene start.
 */
#include "scene_objects/graveyard/Interactable_cript.h"

#include "engine/root/root.h"

namespace game {

void Interactable_cript::describe(platform::ClassBuilder<Interactable_cript>& c) {
  c.field("cript_light", &Interactable_cript::cript_light)
      .field("exam_slip", &Interactable_cript::exam_slip);
}

void Interactable_cript::scene_start() {
  const bool act2 = root::get_event("act2");
  if (platform::Object* light = cript_light.get()) light->set_active(act2);
  if (act2) is_door = true;
}

void Interactable_cript::special_mouseenter_function() {
  if (root::get_event("mangslips")) look_dialog = exam_slip;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_cript)

}  // namespace game
