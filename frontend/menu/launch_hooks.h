#pragma once
// Put on the launch scene beside root: when created (before root starts), it
// installs the layers' hooks on the engine for the run, the achievement store
// and rules and the opening scene's script, so that a program that only loads
// the content gets the whole game.
#include "platform/core/component.h"

namespace game {

class launch_hooks : public platform::Component {
  MURKMOOR_COMPONENT(launch_hooks, platform::Component)

 public:
  void on_create() override;
};

}  // namespace game
