#pragma once
// On the walking mongoose's body: the events of his falling clip.
#include "platform/core/component.h"

namespace game {

class mangoose_animator_scripts : public platform::Component {
  MURKMOOR_COMPONENT(mangoose_animator_scripts, platform::Component)

 public:
  static void describe(platform::ClassBuilder<mangoose_animator_scripts>& c);

  void wallet_fall();
  void create_tremor();
};

}  // namespace game
