#pragma once
// A hotspot that changes for good once its item is used on it, or once it is
// used: its event makes it disappear, unless a cancelling event keeps it.
#include <string>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_combine_and_change : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_combine_and_change, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_combine_and_change>& c);

  std::string event_cancel = "none";

  // Each instance names its event in the scene: it is not defaulted to the item.
  void scene_start() override;
  void grab_item() override;
};

}  // namespace game
