/*
 * Declares two text-colouring buttons and the colours they start with. The first keeps a hover
 * flag, which its pointer handlers set and clear, and has a per-frame hook; the second works from
 * pointer events, with no per-frame hook, and holds two lists of texts beside its own.
 */
#pragma once
// Text buttons that recolour their text: one highlights while held down over
// it, the other is a tab that recolours lists of texts on a click.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace ui_colours {
inline constexpr platform::Color black{0, 0, 0, 1};
inline constexpr platform::Color yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
inline constexpr platform::Color red{1, 0, 0, 1};
}  // namespace ui_colours

class btn_mouse_over_color : public platform::Component {
  MURKMOOR_COMPONENT(btn_mouse_over_color, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_mouse_over_color>& c);

  platform::Ref<platform::UiText> _main_text;
  platform::Color _color_actual = ui_colours::black;
  platform::Color _color_over = ui_colours::yellow;
  bool selected = false;

  void restart_color();
  void select_color();
  void frame_update() override;
  void pointer_enter() override { selected = true; }
  void pointer_exit() override { selected = false; }
};

class btn_change_color_on_mouse_over : public platform::Component {
  MURKMOOR_COMPONENT(btn_change_color_on_mouse_over, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_change_color_on_mouse_over>& c);

  std::vector<platform::Ref<platform::UiText>> enable_list;
  std::vector<platform::Ref<platform::UiText>> disable_list;
  platform::Color _color_actual = ui_colours::black;
  platform::Color _color_over = ui_colours::yellow;
  platform::Color _color_on = ui_colours::red;
  platform::Color _color_off = ui_colours::black;
  platform::Ref<platform::UiText> _main_text;

  void restart_color();
  // Static, so it sees no button state: the colour and the texts to paint both come from the
  // caller.
  static void change_active(platform::Color colour,
                            const std::vector<platform::Ref<platform::UiText>>& texts);
  void pointer_enter() override;
  void pointer_exit() override { restart_color(); }
  void pointer_click() override;
};

}  // namespace game
