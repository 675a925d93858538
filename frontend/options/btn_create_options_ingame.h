#pragma once
// The in-game options button, on the interface root: a click, or the escape
// (back) key, opens the options panel under the main camera; both only open,
// never close. `external_click` toggles it (for a control bound in the scene).
// When the button is disabled (its object, or the interface root while input is
// blocked, switched off) an open panel is destroyed. A destroyed panel counts as
// closed.
#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace game {

class btn_create_options_ingame : public platform::Component {
  MURKMOOR_COMPONENT(btn_create_options_ingame, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_create_options_ingame>& c);

  platform::ResourcePath options_panel;  // the panel's template
  platform::Ref<platform::Object> instance;

  void click();
  void external_click();
  bool panel_open() const;

  void pointer_click() override { click(); }
  void frame_update() override;
  void on_disabled() override;

 private:
  void close();
};

}  // namespace game
