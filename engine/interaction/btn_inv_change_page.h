/*
 * Holds the button's two pictures and its direction, with the renderer and collider found at
 * creation. Visibility is kept as a flag of its own beside the collider and alpha changes.
 */
#pragma once
// The inventory's next-page or previous-page button.
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace platform {
class Collider;
class SpriteRenderer;
}  // namespace platform

namespace game {

class btn_inv_change_page : public platform::Component {
  MURKMOOR_COMPONENT(btn_inv_change_page, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_inv_change_page>& c);

  bool next_page = true;  // false: the previous page
  // Set by on_create from the button's own object, as is _colider.
  platform::Ref<platform::SpriteRenderer> sp_render;
  platform::SpriteRef sp_down;
  platform::SpriteRef sp_up;
  platform::Ref<platform::Collider> _colider;

  // Called by the panel whenever it works out a page, so it may run repeatedly in the same state.
  void hide();
  void show();
  bool shown() const { return shown_; }

  void on_create() override;
  void pointer_down() override;
  void pointer_exit() override;
  void pointer_click() override;

 private:
  void set_sprite(const platform::SpriteRef& sprite);
  // Changed only by hide and show, together with the collider and alpha.
  bool shown_ = true;
};

}  // namespace game
