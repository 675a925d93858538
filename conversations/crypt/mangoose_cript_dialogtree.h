#pragma once
// The mongoose in the crypt: one set of choices with the broken leg, another
// once it is mended.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class mangoose_cript_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(mangoose_cript_dialogtree, data_dialog_tree)

 public:
  std::string branch_broken = "bleg";
  std::string branch_fix = "bfix";
  void create_tree() override;
};

}  // namespace game
