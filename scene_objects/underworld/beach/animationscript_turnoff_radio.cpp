/*
 * Exposes turnoff_radio as an op and passes the call on to the referenced radio's turn_off_radio;
 * when no radio is set, the call does nothing.
 */
#include "scene_objects/underworld/beach/animationscript_turnoff_radio.h"

#include "scene_objects/underworld/beach/Interactable_radio.h"

namespace game {

void animationscript_turnoff_radio::describe(
    platform::ClassBuilder<animationscript_turnoff_radio>& c) {
  c.field("radio", &animationscript_turnoff_radio::radio)
      .op("turnoff_radio", &animationscript_turnoff_radio::turnoff_radio);
}

void animationscript_turnoff_radio::turnoff_radio() {
  if (Interactable_radio* r = radio.get()) r->turn_off_radio();
}

MURKMOOR_REGISTER_COMPONENT(animationscript_turnoff_radio)

}  // namespace game
