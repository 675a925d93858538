/*
 * Sets the sprite's alpha to 0 on creation when both the global switch and the object's own
 * hide_this are on; the object itself is not deactivated.
 */
#include "engine/state/hide_dev_tools.h"

#include "engine/state/calculation.h"
#include "engine/state/global_development.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void hide_dev_tools::describe(platform::ClassBuilder<hide_dev_tools>& c) {
  c.field("hide_this", &hide_dev_tools::hide_this);
}

void hide_dev_tools::on_create() {
  if (global_development::hide_develop_tools() && hide_this)
    calculation::change_alpha(0, get_component<platform::SpriteRenderer>());
}

MURKMOOR_REGISTER_COMPONENT(hide_dev_tools)

}  // namespace game
