#pragma once
// The sewer water: a glass (or a drink) dipped in it comes out as a glass of
// sewer water, the hotspot's own pick-up.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_sewers_water : public Interactable_object {
  MURKMOOR_COMPONENT(Int_sewers_water, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_sewers_water>& c);

  std::vector<std::string> array_combinations = {"empty_glass_long", "rum", "flash_of_diet_soda"};

  void scene_start() override {}
  void use_with_item_selected() override { check_combinations(array_combinations, 1); }
};

}  // namespace game
