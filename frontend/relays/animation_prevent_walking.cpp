/*
 * Sets a character's movement speed from animation clips. Nothing here restores the earlier speed,
 * so a clip that slows the character needs a later call to speed it up again.
 */
#include "frontend/relays/animation_prevent_walking.h"

#include "engine/characters/Game_Character.h"
#include "frontend/relays/relay_warnings.h"

namespace game {

using relay_warnings::unset;

void animation_prevent_walking::describe(platform::ClassBuilder<animation_prevent_walking>& c) {
  c.field("g_character", &animation_prevent_walking::g_character)
      .op("set_walking_speed", &animation_prevent_walking::set_walking_speed)
      .op("set_running_speed", &animation_prevent_walking::set_running_speed)
      .op("cant_walk", &animation_prevent_walking::cant_walk)
      .op("set_movement_speed", &animation_prevent_walking::set_movement_speed);
}

void animation_prevent_walking::set_movement_speed(float _f) {
  // The preset operations end here too, so a missing character is reported as set_movement_speed
  // whichever one was called.
  if (!g_character) return unset(*this, "g_character", "set_movement_speed");
  g_character->set_Movement_speed(_f);
}

MURKMOOR_REGISTER_COMPONENT(animation_prevent_walking)

}  // namespace game
