#pragma once
// The sugar cubes by the horses in the alley: taken as often as wanted until
// they have won the dice game; from then on the horses keep them, and the two
// refusals take turns.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_sugar_cubes : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_sugar_cubes, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_sugar_cubes>& c);

  std::vector<std::string> cant_use_dialog_alt1 = {"town_alley_sugar_cubes_grab3_1"};
  std::vector<std::string> cant_use_dialog_alt2 = {"town_alley_sugar_cubes_grab4_1"};

  void scene_start() override {}
  void use_action() override;
};

}  // namespace game
