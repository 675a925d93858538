#pragma once
// "Something fishy" bubbling in the river by the tavern: talking to it calls
// Domingo the fish out of the water in a short script, and he gives the
// piranha scales. Once he is out he stays out, on every later visit too.
#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_somefishy : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_somefishy, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_somefishy>& c);

  platform::Ref<platform::Object> part;     // the bubbles
  platform::Ref<platform::Object> domingo;  // Domingo out of the river
  platform::Ref<platform::Object> river;    // the water hidden while he is out
  platform::Ref<platform::Animator> dom_anim;
  bool domingo_out = false;
  int script_part = 0;

  void scene_start() override;
  void talk_action() override;
  void continue_script() override;
  void domingo_appears();
};

}  // namespace game
