#pragma once
// Bob Blackeye and his paper boat: the long story of row 9 ends with the boat
// handed over, his "give" animation doing the hand-over.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class bob_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(bob_dialogtree, data_dialog_tree)

 public:
  void create_tree() override;
  void start_conversation() override;
};

}  // namespace game
