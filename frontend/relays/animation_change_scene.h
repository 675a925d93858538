#pragma once
// An animation relay: clips call its operation to change the scene with a fade.
#include <string>

#include "platform/core/component.h"

namespace game {

class animation_change_scene : public platform::Component {
  MURKMOOR_COMPONENT(animation_change_scene, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_change_scene>& c);
  void change_scene(const std::string& _name);
};

}  // namespace game
