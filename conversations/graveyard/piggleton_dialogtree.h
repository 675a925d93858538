#pragma once
// Mr. Piglenton on strike; his demands list names the dishes still missing.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class piggleton_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(piggleton_dialogtree, data_dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
