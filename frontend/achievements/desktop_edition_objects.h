#pragma once
// Objects of a scene that only the desktop edition has (the Steam connection
// with the achievements listener): inactive in the scene, switched on when it is
// created if the run is the desktop build (`root.desktop_build`, the run's switch).
// On the touch build they stay off, so nothing of theirs starts.
#include <vector>

#include "platform/core/component.h"

namespace game {

class desktop_edition_objects : public platform::Component {
  MURKMOOR_COMPONENT(desktop_edition_objects, platform::Component)

 public:
  static void describe(platform::ClassBuilder<desktop_edition_objects>& c);

  std::vector<platform::Ref<platform::Object>> objects;

  void on_create() override;
};

}  // namespace game
