/*
 * Hovering recolours _main_text, and leaving restores the colour held in _color_actual. A click
 * recolours both lists, then stores the main text's resulting colour. That way the restore on
 * leaving keeps what the click did.
 */
#include "frontend/widgets/btn_change_color_on_mouse_over.h"

#include "platform/input/input.h"

namespace game {

void btn_change_color_on_mouse_over::describe(
    platform::ClassBuilder<btn_change_color_on_mouse_over>& c) {
  c.field("enable_list", &btn_change_color_on_mouse_over::enable_list)
      .field("disable_list", &btn_change_color_on_mouse_over::disable_list)
      .field("_color_actual", &btn_change_color_on_mouse_over::_color_actual)
      .field("_color_over", &btn_change_color_on_mouse_over::_color_over)
      .field("_color_on", &btn_change_color_on_mouse_over::_color_on)
      .field("_color_off", &btn_change_color_on_mouse_over::_color_off)
      .field("_main_text", &btn_change_color_on_mouse_over::_main_text)
      .op("restart_color", &btn_change_color_on_mouse_over::restart_color);
}

void btn_change_color_on_mouse_over::restart_color() {
  if (_main_text) _main_text->set_color(_color_actual);
}

void btn_change_color_on_mouse_over::change_active(
    platform::Color colour, const std::vector<platform::Ref<platform::UiText>>& texts) {
  for (const auto& text : texts)
    if (text) text->set_color(colour);
}

void btn_change_color_on_mouse_over::pointer_enter() {
  if (!_main_text) return;
  // Must come before the recolouring, or the hover colour would be saved and leaving would restore
  // that.
  _color_actual = _main_text->color();
  _main_text->set_color(_color_over);
}

void btn_change_color_on_mouse_over::pointer_click() {
  change_active(_color_off, disable_list);
  // Runs second, so a text in both lists ends in _color_on.
  change_active(_color_on, enable_list);
  // Read after both passes: with the default colours, a main text in enable_list is red by now, so
  // pointer_exit leaves it red.
  if (_main_text) _color_actual = _main_text->color();
}

MURKMOOR_REGISTER_COMPONENT(btn_change_color_on_mouse_over)

}  // namespace game
