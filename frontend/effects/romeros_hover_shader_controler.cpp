/*
 * Publishes _alpha_limit as the global shader value _max_alpha, at scene start and then every
 * frame.
 */
#include "frontend/effects/romeros_hover_shader_controler.h"

#include "platform/core/run.h"
#include "platform/render/render_system.h"

namespace game {

void romeros_hover_shader_controler::describe(
    platform::ClassBuilder<romeros_hover_shader_controler>& c) {
  c.field("_alpha_limit", &romeros_hover_shader_controler::_alpha_limit)
      .op("set_values", &romeros_hover_shader_controler::set_values);
}

void romeros_hover_shader_controler::scene_start() {
  // Replaces any value loaded through the described field, so the scene begins at full limit.
  _alpha_limit = 1;
  set_values();
}

void romeros_hover_shader_controler::set_values() {
  // The value is global, so several of these components would overwrite one another.
  run().render().set_global_float("_max_alpha", _alpha_limit);
}

MURKMOOR_REGISTER_COMPONENT(romeros_hover_shader_controler)

}  // namespace game
