/*
 * Declares four separate components that reach their sprites and text through platform::Ref
 * handles. The hover fade is steered by pointer events, the ramp by target_alpha, and the text by
 * the sprite in parent_obj. They share no state, so each can be used without the others.
 */
#pragma once
// Effects that drive sprite (or text) alpha: a fade on pointer hover, a start
// at alpha 0, a ramp over a list of sprites, and a text that copies a sprite.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"

namespace game {

class Effect_alpha_on_mouse_over : public platform::Component {
  MURKMOOR_COMPONENT(Effect_alpha_on_mouse_over, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_alpha_on_mouse_over>& c);

  platform::Ref<platform::SpriteRenderer> sp_render;
  // Alpha change per second, so 10 covers the full range in a tenth of a second.
  float speed = 10;
  // Set by the pointer events and read in frame_update, which fades up while it is true and down
  // while it is false.
  bool focus = false;

  void scene_start() override;
  void frame_update() override;
  void pointer_enter() override { focus = true; }
  void pointer_exit() override { focus = false; }
};

class Effect_start_invisible : public platform::Component {
  MURKMOOR_COMPONENT(Effect_start_invisible, platform::Component)

 public:
  void on_create() override;
};

class goto_alpha : public platform::Component {
  MURKMOOR_COMPONENT(goto_alpha, platform::Component)

 public:
  static void describe(platform::ClassBuilder<goto_alpha>& c);

  float target_alpha = 1;
  float speed_rate = 1;
  // Seeded from the first sprite at scene start, then advanced only by refresh_alpha.
  float current_alpha = 0;
  std::vector<platform::Ref<platform::SpriteRenderer>> sp_render;

  // Moves one step based on the frame's delta time, so calling it besides frame_update speeds up
  // the ramp.
  void refresh_alpha();
  void scene_start() override;
  void frame_update() override { refresh_alpha(); }
};

class text_copy_sprender_alpha : public platform::Component {
  MURKMOOR_COMPONENT(text_copy_sprender_alpha, platform::Component)

 public:
  static void describe(platform::ClassBuilder<text_copy_sprender_alpha>& c);

  platform::Ref<platform::SpriteRenderer> parent_obj;
  // Filled by scene_start from the same object, and not a described field.
  platform::Ref<platform::UiText> txt_obj;
  platform::Color _auxcolor;

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
