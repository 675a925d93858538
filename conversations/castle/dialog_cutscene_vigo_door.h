#pragma once
// The talk between the player and Vigo at the castle door, run inside Vigo's
// door scene: every choice is said once, its branches are never reset, and
// its end only tells the scene to go on (the tree stays current and input
// stays blocked until the scene changes).
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class cutscene_vigo_door;

class dialog_cutscene_vigo_door : public data_dialog_tree {
  MURKMOOR_COMPONENT(dialog_cutscene_vigo_door, data_dialog_tree)

 public:
  static void describe(platform::ClassBuilder<dialog_cutscene_vigo_door>& c);

  platform::Ref<cutscene_vigo_door> continue_cutscene_obj;

  void check_branches_events() override {}
  void end_conversation() override;
  void create_tree() override;
};

}  // namespace game
