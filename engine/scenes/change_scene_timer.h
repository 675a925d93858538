#pragma once
// Changes to its scene, with a fade, after `time_to_change` seconds or at the
// first key or pointer press, whichever comes first, and only once.
#include <string>

#include "platform/core/component.h"

namespace game {

class change_scene_timer : public platform::Component {
  MURKMOOR_COMPONENT(change_scene_timer, platform::Component)

 public:
  static void describe(platform::ClassBuilder<change_scene_timer>& c);

  std::string scene_name;
  float time_to_change = 3;
  bool changed = false;

  void on_create() override;
  void frame_update() override;

 private:
  void change();
};

}  // namespace game
