#pragma once
// The trap's mechanism in the basement: the use verb breaks it for good.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_complicated_mecanism : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_complicated_mecanism, Interactable_object)

 public:
  void scene_start() override;
  void complete_use_action() override;
  void change_desc();
};

}  // namespace game
