#pragma once
// The mayor's talk in his office in chapter II; his pills come out on the beat
// "pills" of his confession.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class mayor_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(mayor_dialog_tree, data_dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
