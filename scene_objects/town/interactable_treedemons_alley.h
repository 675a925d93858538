#pragma once
// The three demons eating their hot dogs in the alley once the card has sent
// them there; their mouths are full, so a talk gets their one long refusal.
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class interactable_treedemons_alley : public Interactable_object {
  MURKMOOR_COMPONENT(interactable_treedemons_alley, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<interactable_treedemons_alley>& c);

  platform::Ref<platform::Animator> body;

  void scene_start() override;
};

}  // namespace game
