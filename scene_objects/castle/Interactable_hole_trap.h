#pragma once
// The hole in the basement floor: the hooked cable in it makes it the way out.
#include <string>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_hole_trap : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_hole_trap, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_hole_trap>& c);

  std::string event_hook = "holehooked";
  platform::Ref<platform::Object> cable_door;  // shown once hooked

  void scene_start() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void set_door();
};

}  // namespace game
