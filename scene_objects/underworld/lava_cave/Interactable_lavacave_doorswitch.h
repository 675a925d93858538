#pragma once
// The lever in the lava cavern: pulled, it opens the cavern door for good
// ("lavacaveswitch") and shows the passage behind it.
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_lavacave_doorswitch : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_lavacave_doorswitch, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_lavacave_doorswitch>& c);

  // The cavern door's state machine; its object carries the door's collider.
  platform::Ref<platform::Animator> door_animator;
  platform::Ref<platform::Object> cave_passage;
  std::string event_used = "lavacaveswitch";

  void scene_start() override;
  void grab_item() override;

  void use_this();
};

}  // namespace game
