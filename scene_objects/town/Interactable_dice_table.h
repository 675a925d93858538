#pragma once
// The gamblers' dice table, out while their game runs: the dice lose, the sugar
// cubes (they roll sixes) win; either goes on with the gamblers' cutscene where
// the player stands. While the table is out the options button is away, so the
// game is not left halfway through the menu.
#include "engine/interaction/Interactable_object.h"

namespace game {

class cutscene_director;

class Interactable_dice_table : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_dice_table, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_dice_table>& c);

  platform::Ref<cutscene_director> gamblers_cutscene;

  void scene_start() override {}
  void on_enabled() override;
  void use_with_item_selected() override;
  // Takes one of `name` without a walk; `q` has no effect.
  bool check_combination(const std::string& name, int q) override;
  void continue_cutscene();
};

}  // namespace game
