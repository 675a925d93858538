#pragma once
// A developer's hotspot: look gives one of every item, use jumps to the
// arcade ending, talk unlocks a test achievement. The content check keeps it
// out of every shipped scene.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_achievement_test : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_achievement_test, Interactable_object)

 public:
  void scene_start() override;
  void use_action() override;
  void talk_action() override;
  void look_action() override;
};

}  // namespace game
