#pragma once
// The grave of Vigo's bear. It takes three offerings, each recorded once; the
// third raises the bear's ghost. While the ghost is up, talking to the grave
// talks to the ghost.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_zombie_bear : public Interactable_object {
  MURKMOOR_COMPONENT(Int_zombie_bear, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_zombie_bear>& c);

  static constexpr const char* event_ghost = "zombieghostritual";
  static constexpr const char* event_ritual = "zbearritual";

  std::vector<std::string> combination_array{"walnut_pie", "cat_hairball", "gold_medal"};
  std::string ritual1 = "zbearritual1";
  std::string ritual2 = "zbearritual2";
  std::string ritual3 = "zbearritual3";
  platform::Ref<platform::Object> ghost;
  platform::Ref<Interactable_object> ghost_script;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void end_use_item_action() override;
  void talk_action() override;
  void check_ghost();
};

}  // namespace game
