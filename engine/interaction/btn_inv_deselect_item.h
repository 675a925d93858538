#pragma once
// The touch build's button showing the selected item; a tap puts it back.
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class btn_inv_deselect_item : public platform::Component {
  MURKMOOR_COMPONENT(btn_inv_deselect_item, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_inv_deselect_item>& c);

  platform::Ref<platform::SpriteRenderer> sprend_item;

  void set_sprite(platform::SpriteRef sprite);
  void hide();

  void pointer_click() override;
};

}  // namespace game
