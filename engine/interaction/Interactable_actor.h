#pragma once
// A hotspot that is a character: the talk verb starts its conversation tree.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Dialog_tree;

class Interactable_actor : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_actor, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_actor>& c);

  platform::Ref<Dialog_tree> dialog_tree;

  void scene_start() override;
  void talk_action() override;
};

}  // namespace game
