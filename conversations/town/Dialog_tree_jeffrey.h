#pragma once
// Jeffrey Badsock: his glue-solvent question opens once he has told of it, and
// he puts his drink down ("nodrink") while he talks.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class Dialog_tree_jeffrey : public data_dialog_tree {
  MURKMOOR_COMPONENT(Dialog_tree_jeffrey, data_dialog_tree)

 public:
  std::string event_jeff_tell_gluesolvent = "diag_jeffrey_a_1";

  void create_tree() override;
};

}  // namespace game
