#pragma once
// A sprite that fades in while the pointer is over it and out when it leaves.
#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Effect_alpha_on_mouse_over : public platform::Component {
  MURKMOOR_COMPONENT(Effect_alpha_on_mouse_over, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_alpha_on_mouse_over>& c);

  platform::Ref<platform::SpriteRenderer> sp_render;
  float speed = 10;
  bool focus = false;

  void scene_start() override;
  void frame_update() override;
  void pointer_enter() override { focus = true; }
  void pointer_exit() override { focus = false; }
};

}  // namespace game
