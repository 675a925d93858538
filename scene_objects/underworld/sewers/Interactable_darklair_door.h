#pragma once
// The painted door in the sewers: the dish towel wipes the paint off
// ("darklairopen") and it becomes the door to Dark Alberto's lair.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_darklair_door : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_darklair_door, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_darklair_door>& c);

  platform::Ref<platform::SpriteRenderer> sp_clean_door;  // off until opened
  std::string event_open = "darklairopen";
  std::vector<std::string> dialog_wrong_item = {"sewer_door_noitem"};

  void scene_start() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;

  void open_door();
};

}  // namespace game
