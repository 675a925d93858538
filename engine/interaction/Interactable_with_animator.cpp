/*
 * Adds a reaction of the hotspot's own body to the base use stage.
 */
#include "engine/interaction/Interactable_with_animator.h"

namespace game {

void Interactable_with_animator::describe(platform::ClassBuilder<Interactable_with_animator>& c) {
  c.field("body", &Interactable_with_animator::body);
}

// The base stage runs first; its early return for doors does not stop the trigger.
void Interactable_with_animator::complete_use_action() {
  Interactable_object::complete_use_action();
  if (platform::Animator* b = body.get()) b->set_trigger("go");
}

MURKMOOR_REGISTER_COMPONENT(Interactable_with_animator)

}  // namespace game
