#pragma once
// The bowl of peanuts: empty after a pick-up, with the base refusals only.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_peanuts : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_peanuts, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_peanuts>& c);

  platform::SpriteRef sp_peanuts_empty;  // no operation reads it

  void scene_start() override;
  void complete_use_action() override;
  void change_desc();
};

}  // namespace game
