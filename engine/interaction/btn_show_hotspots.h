#pragma once
// The show-hotspots button: a tap shows every hotspot marker of the scene; the
// pointer leaving the button starts their fade-out.
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class btn_show_hotspots : public platform::Component {
  MURKMOOR_COMPONENT(btn_show_hotspots, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_show_hotspots>& c);

  platform::SpriteRef spr_normal;
  platform::SpriteRef spr_over;
  platform::Ref<platform::SpriteRenderer> sp_render;

  void pointer_click() override;
  void pointer_enter() override;
  void pointer_exit() override;
};

}  // namespace game
