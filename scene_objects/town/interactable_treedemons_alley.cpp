/*
 * Sets up the alley demons at scene start: hidden until "cidhotdogdemons" is recorded, with their
 * refusal lines and eating pose.
 */
#include "scene_objects/town/interactable_treedemons_alley.h"

#include "engine/root/root.h"
#include "scene_objects/kit/line_series.h"

namespace game {

void interactable_treedemons_alley::describe(
    platform::ClassBuilder<interactable_treedemons_alley>& c) {
  c.field("body", &interactable_treedemons_alley::body);
}

void interactable_treedemons_alley::scene_start() {
  // There is no return here, so the lines and the animator flag are set on hidden demons too.
  if (!root::get_event("cidhotdogdemons")) object().set_active(false);
  cant_talk_dialog = line_series("demons_notalk_", 1, 9);
  if (platform::Animator* b = body.get()) b->set_bool("hotdog", true);
}

MURKMOOR_REGISTER_COMPONENT(interactable_treedemons_alley)

}  // namespace game
