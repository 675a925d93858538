#pragma once
// Pedro the hot-dog seller in the alley: once the player knows about the ink he
// takes the item that buys it, and his coat scene hands the ink over.
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Ihand_over_scene;

class pedro_interactable_actor : public Interactable_actor {
  MURKMOOR_COMPONENT(pedro_interactable_actor, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<pedro_interactable_actor>& c);

  platform::Ref<Ihand_over_scene> cutscene_coat;
  platform::Ref<platform::Animator> pedro_anim;
  platform::Ref<platform::Object> tint_fake;  // the ink on his stall until it is his no more

  void scene_start() override;
  void use_with_item_selected() override;
  bool check_combination(const std::string& name, int q) override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;

  // The ink leaves the stall: at a scene start after the hand-over, and when his
  // coat scene takes it (it would stay on show until the next visit otherwise).
  void hide_ink();
};

}  // namespace game
