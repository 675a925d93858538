#pragma once
// Beto, the worker mending the stage: the party horn blown at him makes him hit
// himself with his hammer ("beto_gets_hurt"); from then on he talks to nobody,
// takes nothing, and the hammer lies on the floor.
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_beto : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_beto, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_beto>& c);

  std::string event_hurt = "beto_gets_hurt";
  platform::Ref<platform::Animator> beto_anim;    // "hammer", "start_hurt"
  platform::Ref<platform::Animator> hammer_anim;  // the hammer on the floor

  void scene_start() override;
  void use_with_item_selected() override { check_combination(combine_id, 1); }
  void use_item_action() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void special_mouseenter_function() override;
  void continue_script() override;

  void set_betohurt_desc();
};

}  // namespace game
