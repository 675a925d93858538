/*
 * Hover and click callbacks share _color_actual as the colour to restore, while the other colours
 * are only read.
 */
#pragma once
// A tab that recolours lists of texts on a click.
#include <vector>

#include "frontend/widgets/ui_colours.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_text.h"

namespace game {

class btn_change_color_on_mouse_over : public platform::Component {
  MURKMOOR_COMPONENT(btn_change_color_on_mouse_over, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_change_color_on_mouse_over>& c);

  std::vector<platform::Ref<platform::UiText>> enable_list;
  std::vector<platform::Ref<platform::UiText>> disable_list;
  // Overwritten on pointer_enter and on a click when _main_text is set, so a configured value
  // lasts only until then.
  platform::Color _color_actual = ui_colours::black;
  platform::Color _color_over = ui_colours::yellow;
  // Given to enable_list on a click, while _color_off goes to disable_list.
  platform::Color _color_on = ui_colours::red;
  platform::Color _color_off = ui_colours::black;
  // May be unset: hovering then does nothing, but a click still recolours the lists.
  platform::Ref<platform::UiText> _main_text;

  void restart_color();
  static void change_active(platform::Color colour,
                            const std::vector<platform::Ref<platform::UiText>>& texts);
  void pointer_enter() override;
  void pointer_exit() override { restart_color(); }
  void pointer_click() override;
};

}  // namespace game
