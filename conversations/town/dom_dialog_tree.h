#pragma once
// Dom alone at the table, after the dice game.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class dom_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(dom_dialog_tree, data_dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
