#pragma once
// The walrus in the tavern. His branches are never reset: "cidwalkeyknow" opens
// at scene start once recorded, or when his key story is told in this visit.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class walrus_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(walrus_dialog_tree, data_dialog_tree)

 public:
  void create_tree() override;
  void check_branches_events() override {}
  void tree_act1();
};

}  // namespace game
