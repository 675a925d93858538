#pragma once
// A clickable that changes to its scene, with a fade.
#include <string>

#include "platform/core/component.h"

namespace game {

class change_scene : public platform::Component {
  MURKMOOR_COMPONENT(change_scene, platform::Component)

 public:
  static void describe(platform::ClassBuilder<change_scene>& c);

  std::string scene_name;

  void pointer_click() override;
};

}  // namespace game
