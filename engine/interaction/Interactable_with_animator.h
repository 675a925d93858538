#pragma once
// A hotspot with its own animated body: at the use animation's action point the
// body gets the trigger "go".
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_with_animator : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_with_animator, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_with_animator>& c);

  platform::Ref<platform::Animator> body;

  void complete_use_action() override;
};

}  // namespace game
