#pragma once
// The pointer follower: tracks the pointer in the world. The door arrows and the
// held item's picture only show off the touch build, which start-up always selects.
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Mouse_pointer_bh : public platform::Component {
  MURKMOOR_COMPONENT(Mouse_pointer_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Mouse_pointer_bh>& c);

  platform::Vec2 _position;
  platform::SpriteRef sp_cursor_normal;
  platform::SpriteRef exit_arrow;
  platform::SpriteRef double_exit_arrow;
  platform::Ref<platform::SpriteRenderer> item_renderer;
  bool mobile = false;

  void render();
  void display_exit(bool _b, platform::SpriteRef _sp, float _rotation, bool _invert_x,
                    bool _invert_y);
  void display_selected_item(platform::SpriteRef _sp, float _rot, bool _invert_x, bool _invert_y);
  void display_double_arrows(float _rotation, bool _invert_x, bool _invert_y);

  void scene_start() override;
  void frame_update() override { render(); }

 private:
  void show_at_pointer(platform::SpriteRef sp, float rotation, bool invert_x, bool invert_y);
};

}  // namespace game
