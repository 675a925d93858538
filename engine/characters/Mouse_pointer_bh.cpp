/*
 * Moves its object to the pointer's world position each frame and hands arrow or item sprites to
 * item_renderer. Starting the scene sets mobile, after which the display calls return before they
 * reach the renderer. With mobile clear they all go through show_at_pointer, which sets sprite,
 * flips and rotation together so that nothing of the previous picture stays.
 */
#include "engine/characters/Mouse_pointer_bh.h"

#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

void Mouse_pointer_bh::describe(platform::ClassBuilder<Mouse_pointer_bh>& c) {
  c.field("sp_cursor_normal", &Mouse_pointer_bh::sp_cursor_normal)
      .field("exit_arrow", &Mouse_pointer_bh::exit_arrow)
      .field("double_exit_arrow", &Mouse_pointer_bh::double_exit_arrow)
      .field("item_renderer", &Mouse_pointer_bh::item_renderer)
      .op("render", &Mouse_pointer_bh::render);
}

void Mouse_pointer_bh::scene_start() {
  mobile = true;
  root::state().mouse_pointer = this;
  // The sprite may be unset, so its name is read only after a null test.
  run().input().set_cursor(sp_cursor_normal ? sp_cursor_normal->name : std::string());
}

void Mouse_pointer_bh::render() {
  platform::Vec3 p = calculation::get_mouse_position();
  _position = p.xy();
  object().set_position({p.x, p.y, 0});
}

void Mouse_pointer_bh::show_at_pointer(platform::SpriteRef sp, float rotation, bool invert_x,
                                       bool invert_y) {
  platform::SpriteRenderer* r = item_renderer.get();
  if (!r) return;
  r->set_sprite(std::move(sp));
  r->set_flip_x(invert_x);
  r->set_flip_y(invert_y);
  r->object().set_rotation(rotation);
}

void Mouse_pointer_bh::display_exit(bool _b, platform::SpriteRef _sp, float _rotation,
                                    bool _invert_x, bool _invert_y) {
  if (mobile) return;
  if (!_b) {
    show_at_pointer(nullptr, 0, false, false);
    return;
  }
  // A null sprite falls back to exit_arrow here, whereas display_selected_item passes null on to
  // the renderer.
  show_at_pointer(_sp ? _sp : exit_arrow, _rotation, _invert_x, _invert_y);
}

void Mouse_pointer_bh::display_selected_item(platform::SpriteRef _sp, float _rot, bool _invert_x,
                                             bool _invert_y) {
  if (mobile) return;
  show_at_pointer(std::move(_sp), _rot, _invert_x, _invert_y);
}

void Mouse_pointer_bh::display_double_arrows(float _rotation, bool _invert_x, bool _invert_y) {
  // Blocked input stops this display only; the other two test just mobile.
  if (mobile || root::Input_blocked()) return;
  show_at_pointer(double_exit_arrow, _rotation, _invert_x, _invert_y);
}

MURKMOOR_REGISTER_COMPONENT(Mouse_pointer_bh)

}  // namespace game
