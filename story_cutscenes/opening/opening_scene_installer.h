#pragma once
// Put on the launch scene: when created, it makes the opening scene the script
// of the run's plain directors, so that a program that only loads the content
// gets it.
#include "platform/core/component.h"

namespace game {

class opening_scene_installer : public platform::Component {
  MURKMOOR_COMPONENT(opening_scene_installer, platform::Component)

 public:
  void on_create() override;
};

}  // namespace game
