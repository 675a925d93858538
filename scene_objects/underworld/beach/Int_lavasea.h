#pragma once
// The lava sea by the beach: a dead rat thrown in comes back carbonised.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Int_lavasea : public Interactable_object {
  MURKMOOR_COMPONENT(Int_lavasea, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_lavasea>& c);

  // The throwing figure shown while the player's body is hidden: "go".
  platform::Ref<platform::Animator> rat_burn;
  std::vector<std::string> array_combinations = {"dead_rat"};

  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void use_item_action() override;

  void complete_rat_burn();
};

}  // namespace game
