/*
 * Sets a text's colour each frame from two conditions: the pointer is over the button, and the
 * primary button is held. selected comes from the pointer enter and exit handlers; frame_update
 * combines it with the held state.
 */
#include "frontend/widgets/btn_mouse_over_color.h"

#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

void btn_mouse_over_color::describe(platform::ClassBuilder<btn_mouse_over_color>& c) {
  c.field("_main_text", &btn_mouse_over_color::_main_text)
      .field("_color_actual", &btn_mouse_over_color::_color_actual)
      .field("_color_over", &btn_mouse_over_color::_color_over)
      .op("restart_color", &btn_mouse_over_color::restart_color)
      .op("select_color", &btn_mouse_over_color::select_color);
}

void btn_mouse_over_color::restart_color() {
  if (_main_text) _main_text->set_color(_color_actual);
}

// Called from outside, its colour lasts only until the next frame_update, which decides afresh.
void btn_mouse_over_color::select_color() {
  if (_main_text) _main_text->set_color(_color_over);
}

void btn_mouse_over_color::frame_update() {
  // Repainted every frame: the highlight shows only while held down over it.
  if (selected && run().input().held(platform::PointerButton::primary)) {
    select_color();
  } else {
    restart_color();
  }
}

MURKMOOR_REGISTER_COMPONENT(btn_mouse_over_color)

}  // namespace game
