#pragma once
// The dice gamblers, Frank and Dom, before the game is won; the question of
// row "c" follows the one of row "b".
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class gamblers_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(gamblers_dialogtree, data_dialog_tree)

 public:
  void create_tree() override;
  void start_conversation() override;
};

}  // namespace game
