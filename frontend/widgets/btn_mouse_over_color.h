/*
 * Keeps the two colours and the hover flag of a text button; the pointer handlers only set the
 * flag, and frame_update does the painting from it.
 */
#pragma once
// A text button that highlights its text while held down over it.
#include "frontend/widgets/ui_colours.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_text.h"

namespace game {

class btn_mouse_over_color : public platform::Component {
  MURKMOOR_COMPONENT(btn_mouse_over_color, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_mouse_over_color>& c);

  platform::Ref<platform::UiText> _main_text;
  platform::Color _color_actual = ui_colours::black;
  platform::Color _color_over = ui_colours::yellow;
  // Not described as a field: it is live state, false until pointer_enter.
  bool selected = false;

  void restart_color();
  void select_color();
  void frame_update() override;
  void pointer_enter() override { selected = true; }
  void pointer_exit() override { selected = false; }
};

}  // namespace game
