#pragma once
// An object that exists only while the development tools show (the development
// switch `global_development.hide_develop_tools` off): when created under the
// shipped switch it switches its own object off, so a development entry can be
// neither seen nor tapped.
#include "platform/core/component.h"

namespace game {

class development_only : public platform::Component {
  MURKMOOR_COMPONENT(development_only, platform::Component)

 public:
  void on_create() override;
};

}  // namespace game
