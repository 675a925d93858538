#pragma once
// Paulo, the beach barman: takes glasses back (the item use of the hotspot) and
// shows his own name once he has introduced himself; his tree serves drinks.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_barman : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_barman, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_barman>& c);

  std::string real_name = "paulo_name";
  std::vector<std::string> array_combinations = {"rum", "flash_of_diet_soda", "empty_glass_long"};

  void scene_start() override { check_start_disapear(); }
  void use_with_item_selected() override { check_combinations(array_combinations, 1); }
  void special_mouseenter_function() override;
};

}  // namespace game
