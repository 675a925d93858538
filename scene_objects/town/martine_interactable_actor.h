#pragma once
// Martine outside the tavern: once the player knows what she longs for she
// takes it, and her mint scene follows (it gives the empty glass).
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Ihand_over_scene;

class martine_interactable_actor : public Interactable_actor {
  MURKMOOR_COMPONENT(martine_interactable_actor, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<martine_interactable_actor>& c);

  platform::Ref<Ihand_over_scene> cutscene_mint;

  void scene_start() override;
  void use_with_item_selected() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;
  void look_action() override;
  void special_mouseenter_function() override;

  void change_martine_desc();
};

}  // namespace game
