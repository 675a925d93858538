#pragma once
// Dom, Frank's partner at the table: while Frank is there, what is handed to
// Dom goes to Frank; once the dice are won Frank is gone and Dom talks alone.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_frank;

class Interactable_dom : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_dom, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_dom>& c);

  platform::Ref<Dialog_tree> secondary_dialog_tree;  // after the dice win
  platform::Ref<Interactable_frank> frank_script;

  void scene_start() override;
  void use_with_item_selected() override;
  void talk_action() override;
  void special_mouseenter_function() override {}
};

}  // namespace game
