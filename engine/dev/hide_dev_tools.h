#pragma once
// Hides its sprite (alpha 0) when created, while the development switch says so.
#include "platform/core/component.h"

namespace game {

class hide_dev_tools : public platform::Component {
  MURKMOOR_COMPONENT(hide_dev_tools, platform::Component)

 public:
  static void describe(platform::ClassBuilder<hide_dev_tools>& c);
  bool hide_this = true;
  void on_create() override;
};

}  // namespace game
