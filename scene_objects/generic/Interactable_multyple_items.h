#pragma once
// One pick-up that gives several items at once.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_multyple_items : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_multyple_items, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_multyple_items>& c);

  std::vector<std::string> grab_items;  // the first one stands for the pile

  void scene_start() override;
  void grab_item() override;
  void add_all_items();
};

}  // namespace game
