/*
 * Lets animation clips move the dialogue on: both registered operations step the floating text
 * manager to its next item.
 */
#include "scene_objects/generic/fridge_animation_bh.h"

#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "scene_objects/generic/Interactable_fridge.h"

namespace game {

void fridge_animation_bh::describe(platform::ClassBuilder<fridge_animation_bh>& c) {
  // The operation names must match the event names that generic_hotspot_rules requires on the
  // fridge's body.
  c.field("_script", &fridge_animation_bh::_script)
      .op("fridge_talk", &fridge_animation_bh::fridge_talk)
      .op("door_is_closed", &fridge_animation_bh::door_is_closed);
}

namespace {
// With no text manager the event is dropped.
void end_current_line() {
  if (floating_text_manager* lines = root::state().text_manager.get()) lines->next_item();
}
}  // namespace

void fridge_animation_bh::fridge_talk() {
  end_current_line();
}

void fridge_animation_bh::door_is_closed() {
  end_current_line();
}

MURKMOOR_REGISTER_COMPONENT(fridge_animation_bh)

}  // namespace game
