/*
 * Works once, at creation: it falls back to the renderer on its own object, sets the alpha to 0.3
 * and only then enables it, with no per-frame step.
 */
#include "engine/camera/camera_color_filter_graveyard.h"

#include "engine/math/calculation.h"

namespace game {

void camera_color_filter_graveyard::describe(
    platform::ClassBuilder<camera_color_filter_graveyard>& c) {
  c.field("sp_render", &camera_color_filter_graveyard::sp_render);
}

void camera_color_filter_graveyard::on_create() {
  if (!sp_render) sp_render = get_component<platform::SpriteRenderer>();
  calculation::change_alpha(alpha_min, sp_render.get());
  if (sp_render) sp_render->set_enabled(true);
}

MURKMOOR_REGISTER_COMPONENT(camera_color_filter_graveyard)

}  // namespace game
