#pragma once
// Dark Alberto in his lair: he turns to follow the player, unless a scripted
// sequence has him posed.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_darkalberto : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_darkalberto, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_darkalberto>& c);

  platform::Ref<platform::Object> dark_body_look;  // his body, mirrored to turn him

  void scene_start() override { check_start_disapear(); }
  void frame_update() override;

  void look_left();
  void look_rigth();
};

}  // namespace game
