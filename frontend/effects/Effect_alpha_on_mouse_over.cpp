/*
 * Fades a sprite toward opaque or transparent depending on the focus flag, which the pointer
 * events set and frame_update reads. Without a sprite the component logs this and removes itself
 * at scene start.
 */
#include "frontend/effects/Effect_alpha_on_mouse_over.h"

#include "engine/math/calculation.h"
#include "platform/core/run.h"

namespace game {

void Effect_alpha_on_mouse_over::describe(platform::ClassBuilder<Effect_alpha_on_mouse_over>& c) {
  c.field("sp_render", &Effect_alpha_on_mouse_over::sp_render);
}

void Effect_alpha_on_mouse_over::scene_start() {
  if (sp_render) return;
  run().log().info("sprite renderer not found: " + object().name());
  object().remove_component(this);
}

void Effect_alpha_on_mouse_over::frame_update() {
  platform::SpriteRenderer* sprite = sp_render.get();
  if (!sprite || destroying()) return;
  float a = sprite->alpha();
  // Scaled by frame time: at speed 10 a 0.02 s frame changes alpha by 0.2, so a full fade takes
  // about 0.1 s.
  float step = speed * run().delta_time();
  if (focus && a < 1) {
    calculation::change_alpha(a + step, sprite);
  } else if (!focus && a > 0) {
    calculation::change_alpha(a - step, sprite);
  }
}

MURKMOOR_REGISTER_COMPONENT(Effect_alpha_on_mouse_over)

}  // namespace game
