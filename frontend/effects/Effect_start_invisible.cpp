/*
 * Sets the sprite's alpha to 0 once at creation and has no per-frame step to hold it there.
 */
#include "frontend/effects/Effect_start_invisible.h"

#include "engine/math/calculation.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void Effect_start_invisible::on_create() {
  calculation::change_alpha(0, get_component<platform::SpriteRenderer>());
}

MURKMOOR_REGISTER_COMPONENT(Effect_start_invisible)

}  // namespace game
