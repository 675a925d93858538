#pragma once
// An animation relay: clips call its operation to set a trigger on another state
// machine.
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/component.h"

namespace game {

class animation_setTrigger_bh : public platform::Component {
  MURKMOOR_COMPONENT(animation_setTrigger_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_setTrigger_bh>& c);
  platform::Ref<platform::Animator> anim;
  std::string trigger_name;
  void set_trigger();
};

}  // namespace game
