#pragma once
// Martine: her drink question is offered until she has had what she longed for.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class martine_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(martine_dialog_tree, data_dialog_tree)

 public:
  std::string branch_drink = "b";

  void create_tree() override;
};

}  // namespace game
