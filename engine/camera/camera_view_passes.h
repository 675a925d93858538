#pragma once
// View settings with no effect on a headless run: the full-screen shader pass
// (nothing is drawn here) and the viewport fix, whose routine nothing calls.
#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace game {

class camera_shader : public platform::Component {
  MURKMOOR_COMPONENT(camera_shader, platform::Component)

 public:
  static void describe(platform::ClassBuilder<camera_shader>& c);
  platform::ResourcePath material;
};

class CameraRectFix : public platform::Component {
  MURKMOOR_COMPONENT(CameraRectFix, platform::Component)

 public:
  static void describe(platform::ClassBuilder<CameraRectFix>& c);
  float resWidth = 0;
};

}  // namespace game
