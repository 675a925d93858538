#pragma once
// The full-screen shader pass of the view; nothing is drawn on a headless run.
#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace game {

class camera_shader : public platform::Component {
  MURKMOOR_COMPONENT(camera_shader, platform::Component)

 public:
  static void describe(platform::ClassBuilder<camera_shader>& c);
  platform::ResourcePath material;
};

}  // namespace game
