/*
 * Checks one story flag as the object is created and deactivates the object if it is recorded.
 */
#include "engine/switches/disable_firefly_on_event.h"

#include "engine/root/root.h"

namespace game {

void disable_firefly_on_event::on_create() {
  if (root::get_event("city_fire_enabled")) object().set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(disable_firefly_on_event)

}  // namespace game
