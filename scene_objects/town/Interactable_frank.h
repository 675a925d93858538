#pragma once
// Frank the gambler plays only for food: the sausage is his stake, and handing
// it over starts the gamblers' game (their cutscene then owns the game). Other
// items get his refusals, by kind.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_actor.h"

namespace game {

class cutscene_director;

class Interactable_frank : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_frank, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_frank>& c);

  std::vector<std::string> cant_use_lizard;  // the lizard tails
  std::vector<std::string> wrong_bet;        // every other wrong item
  platform::Ref<platform::Object> sausage;   // the stake on the table
  platform::Ref<cutscene_director> start_cutscene;
  std::vector<std::string> cant_use_tongue = {"gamblers_lizard_2", "gamblers_lizard_3",
                                              "gamblers_c_14"};

  void scene_start() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;
};

}  // namespace game
