/*
 * Changes the alpha of sprites and text, either once at creation or a little each frame.
 * Components that need a renderer or text check for it in scene_start and remove themselves if it
 * is absent. The frame methods of the hover fade and the text copy check their references again,
 * as a target can go away later. Ramp progress is held in current_alpha, not read back from the
 * sprites.
 */
#include "frontend/effects/alpha_effects.h"

#include "engine/math/calculation.h"
#include "frontend/effects/effect_math.h"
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
  // At speed 10 a frame of 0.02 seconds changes alpha by 0.2, so a full fade takes about five
  // frames.
  float step = speed * run().delta_time();
  // The test looks at the alpha before the step, so a sprite already at the wanted end is not
  // written again.
  if (focus && a < 1) {
    calculation::change_alpha(a + step, sprite);
  } else if (!focus && a > 0) {
    calculation::change_alpha(a - step, sprite);
  }
}

void Effect_start_invisible::on_create() {
  calculation::change_alpha(0, get_component<platform::SpriteRenderer>());
}

void goto_alpha::describe(platform::ClassBuilder<goto_alpha>& c) {
  c.field("target_alpha", &goto_alpha::target_alpha)
      .field("speed_rate", &goto_alpha::speed_rate)
      .field("sp_render", &goto_alpha::sp_render)
      .op("refresh_alpha", &goto_alpha::refresh_alpha);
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
  // Exact comparison works because move_towards returns the target itself once it is within one
  // step: 0.9 toward 1 with a step of 0.2 gives exactly 1.
  if (current_alpha == target_alpha) return;
  current_alpha =
      effect_math::move_towards(current_alpha, target_alpha, speed_rate * run().delta_time());
  // The sprites all take the same value, so ones that began at a different alpha from the first
  // jump to match it.
  for (const auto& sprite : sp_render) calculation::change_alpha(current_alpha, sprite.get());
}

void text_copy_sprender_alpha::describe(platform::ClassBuilder<text_copy_sprender_alpha>& c) {
  c.field("parent_obj", &text_copy_sprender_alpha::parent_obj);
}

void text_copy_sprender_alpha::scene_start() {
  auto* text = get_component<platform::UiText>();
  if (!parent_obj || !text) {
    object().remove_component(this);
    return;
  }
  txt_obj = text;
}

void text_copy_sprender_alpha::frame_update() {
  platform::UiText* text = txt_obj.get();
  platform::SpriteRenderer* sprite = parent_obj.get();
  if (!text || !sprite || destroying()) return;
  // The colour is read afresh each frame so that changes to the text's red, green and blue are
  // kept and only alpha is replaced.
  _auxcolor = text->color();
  _auxcolor.a = effect_math::clamp01(sprite->alpha());
  text->set_color(_auxcolor);
}

MURKMOOR_REGISTER_COMPONENT(Effect_alpha_on_mouse_over)
MURKMOOR_REGISTER_COMPONENT(Effect_start_invisible)
MURKMOOR_REGISTER_COMPONENT(goto_alpha)
MURKMOOR_REGISTER_COMPONENT(text_copy_sprender_alpha)

}  // namespace game
