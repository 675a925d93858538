#pragma once
// Continues a script after a delay, for scripts whose own class declares no
// delayed operation. It sits on the script's object, so it goes with it.
#include "engine/cutscenes/Idirectable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class delayed_continue : public platform::Component {
  MURKMOOR_COMPONENT(delayed_continue, platform::Component)

 public:
  static void describe(platform::ClassBuilder<delayed_continue>& c);

  platform::Ref<Idirectable> target;

  // `script` must be a component. Several delays may be pending at once; each
  // continues the script once.
  static void after(Idirectable& script, float seconds);
  void fire();
};

}  // namespace game
