#pragma once
// Makes its object survive scene changes.
#include "platform/core/component.h"

namespace game {

class dont_destroy_on_change_scene_script : public platform::Component {
  MURKMOOR_COMPONENT(dont_destroy_on_change_scene_script, platform::Component)

 public:
  void on_create() override { object().set_persistent(true); }
};

}  // namespace game
