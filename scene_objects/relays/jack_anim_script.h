#pragma once
// On Jack: the lizard tail he lets fall, shown again on every later visit
// until it is taken.
#include <string>

#include "platform/core/component.h"

namespace game {

class jack_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(jack_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<jack_anim_script>& c);

  // Scene data only: the tail's event is always "green_lizard_appear".
  std::string event_lizard = "green_lizard_appear";
  platform::Ref<platform::Object> lizard_tail;

  void scene_start() override;
  void set_lizard_tail();
};

}  // namespace game
