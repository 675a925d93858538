#pragma once
// An item exchange: an accepted item gives this hotspot's item and takes one
// rusty chain from the inventory, whichever item it accepted.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_combine_to_get_things : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_combine_to_get_things, Interactable_object)

 public:
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
};

}  // namespace game
