#pragma once
// On Giovani: his drink, and the hand-over his hotspot allows once the cafe is
// complete (his hotspot gives the item itself).
#include "platform/animation/animator.h"

namespace game {

class giovani_anim_script : public platform::Component {
  MURKMOOR_COMPONENT(giovani_anim_script, platform::Component)

 public:
  static void describe(platform::ClassBuilder<giovani_anim_script>& c);

  platform::Ref<platform::Animator> anim;
  bool can_grab = false;

  void set_grab();
  void drink();
  void nodrink();
  // Only once per set_grab.
  void cid_grab();
  void endgrab();
};

}  // namespace game
