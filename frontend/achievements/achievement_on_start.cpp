/*
 * Passes the component's configured name to root::add_achievement when the scene starts, unless it
 * is empty or still the default "none".
 */
#include "frontend/achievements/achievement_on_start.h"

#include "engine/root/root.h"

namespace game {

void achievement_on_start::describe(platform::ClassBuilder<achievement_on_start>& c) {
  c.field("achievement_name", &achievement_on_start::achievement_name);
}

void achievement_on_start::scene_start() {
  if (achievement_name != "none" && !achievement_name.empty())
    root::add_achievement(achievement_name);
}

MURKMOOR_REGISTER_COMPONENT(achievement_on_start)

}  // namespace game
