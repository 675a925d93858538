#pragma once
// On Dan at the teapot: he hands over the basement key, and his clip ends the
// line it plays under, skippable or not.
#include "platform/core/component.h"

namespace game {

class script_animator_dan_teapot_blocking : public platform::Component {
  MURKMOOR_COMPONENT(script_animator_dan_teapot_blocking, platform::Component)

 public:
  static void describe(platform::ClassBuilder<script_animator_dan_teapot_blocking>& c);

  void get_keys();
  void continue_conversation();
};

}  // namespace game
