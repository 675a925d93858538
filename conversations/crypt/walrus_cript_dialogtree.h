#pragma once
// Walrus Romero awake in the crypt.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class walrus_cript_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(walrus_cript_dialogtree, data_dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
