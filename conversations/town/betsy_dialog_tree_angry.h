#pragma once
// Betsy the fly, angry until the spores make her fall in love; in love she
// gives the worm souffle (her "give" animation hands it over).
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class betsy_dialog_tree_angry : public data_dialog_tree {
  MURKMOOR_COMPONENT(betsy_dialog_tree_angry, data_dialog_tree)

 public:
  std::string branch_angry = "angry";
  std::string branch_happy = "happy";
  void create_tree() override;
  void start_conversation() override;
};

}  // namespace game
