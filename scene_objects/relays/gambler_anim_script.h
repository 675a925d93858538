#pragma once
// On a gambler: the dice he throws and picks up again.
#include "platform/animation/animator.h"

namespace game {

class gambler_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(gambler_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<gambler_anim_script>& c);

  platform::Ref<platform::Animator> gambler_anim;
  platform::Ref<platform::Object> dice;

  void throwdice();
  void seekdice();
  void nodice();
};

}  // namespace game
