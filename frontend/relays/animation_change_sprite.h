#pragma once
// An animation relay: clips call its operation to swap a sprite.
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class animation_change_sprite : public platform::Component {
  MURKMOOR_COMPONENT(animation_change_sprite, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_change_sprite>& c);
  platform::Ref<platform::SpriteRenderer> sp_render;
  platform::SpriteRef sp;
  void change_sprite();
};

}  // namespace game
