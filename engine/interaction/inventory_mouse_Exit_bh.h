#pragma once
// The area around the open inventory panel: a tap there closes the panel. The
// tap is sent as the message "click_exit" to the area's own object, where this
// component hands it to the panel.
#include "platform/core/component.h"

namespace game {

class inventory_mouse_Exit_bh : public platform::Component {
  MURKMOOR_COMPONENT(inventory_mouse_Exit_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<inventory_mouse_Exit_bh>& c);

  void click_exit();
  void pointer_click() override;
};

}  // namespace game
