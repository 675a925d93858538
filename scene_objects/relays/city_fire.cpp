/*
 * Switches its object on or off at scene start, following `city_fire_enabled`.
 */
#include "scene_objects/relays/city_fire.h"

#include "engine/root/root.h"

namespace game {

void city_fire::scene_start() {
  object().set_active(root::get_event("city_fire_enabled"));
}

MURKMOOR_REGISTER_COMPONENT(city_fire)

}  // namespace game
