/*
 * Makes a development sprite transparent once, at creation, if both the run's switch and hide_this
 * are on; changing either later does not affect an object already created.
 */
#include "engine/dev/hide_dev_tools.h"

#include "engine/dev/global_development.h"
#include "engine/math/calculation.h"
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
