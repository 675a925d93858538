/*
 * Ramps a list of sprites to target_alpha from the alpha of the first one. scene_start takes that
 * starting value or removes the component if the list is empty, and refresh_alpha moves it on each
 * frame.
 */
#include "frontend/effects/goto_alpha.h"

#include "engine/math/calculation.h"
#include "engine/math/motion.h"
#include "platform/core/run.h"

namespace game {

void goto_alpha::describe(platform::ClassBuilder<goto_alpha>& c) {
  c.field("target_alpha", &goto_alpha::target_alpha)
      .field("speed_rate", &goto_alpha::speed_rate)
      .field("sp_render", &goto_alpha::sp_render)
      .op("refresh_alpha", &goto_alpha::refresh_alpha)
      .op("set_target_alpha", &goto_alpha::set_target_alpha);
}

void goto_alpha::scene_start() {
  if (sp_render.empty()) {
    object().remove_component(this);
    return;
  }
  // A first sprite gone since the scene was built reads as transparent.
  current_alpha = sp_render.front() ? sp_render.front()->alpha() : 0.0f;
}

void goto_alpha::refresh_alpha() {
  // Once the target is reached the sprites are left alone until target_alpha changes.
  if (current_alpha == target_alpha) return;
  current_alpha =
      motion::move_towards(current_alpha, target_alpha, speed_rate * run().delta_time());
  for (const auto& sprite : sp_render) calculation::change_alpha(current_alpha, sprite.get());
}

MURKMOOR_REGISTER_COMPONENT(goto_alpha)

}  // namespace game
