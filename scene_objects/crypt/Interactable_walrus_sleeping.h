#pragma once
// Walrus Romero asleep in the crypt. El Café de la Muerte wakes him: he
// speaks his first line, and the game goes up to the graveyard, where the
// cafe's explosion plays.
#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_walrus_sleeping : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_walrus_sleeping, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_walrus_sleeping>& c);

  platform::Ref<platform::Animator> wal_anim;

  void scene_start() override;
  // With `animate_combine_item` off the item use comes straight here, so the
  // start lines are spoken once.
  void end_use_item_action() override;
  void continue_script() override;
};

}  // namespace game
