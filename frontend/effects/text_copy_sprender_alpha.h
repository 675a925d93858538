#pragma once
// A text that takes the alpha of a sprite every frame.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"

namespace game {

class text_copy_sprender_alpha : public platform::Component {
  MURKMOOR_COMPONENT(text_copy_sprender_alpha, platform::Component)

 public:
  static void describe(platform::ClassBuilder<text_copy_sprender_alpha>& c);

  platform::Ref<platform::SpriteRenderer> parent_obj;
  platform::Ref<platform::UiText> txt_obj;
  platform::Color _auxcolor;

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
