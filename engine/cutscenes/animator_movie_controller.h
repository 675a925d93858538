#pragma once
// Lets an event in an animation clip continue the running sequence.
#include "platform/core/component.h"

namespace game {

class animator_movie_controller : public platform::Component {
  MURKMOOR_COMPONENT(animator_movie_controller, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animator_movie_controller>& c);
  void continue_script();
};

}  // namespace game
