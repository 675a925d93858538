#pragma once
// Mr. Rodriguez of the resistance: his three plans, the third of which ends
// with the tomato he hands over; once it is heard the plans are not offered.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class vm_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(vm_dialog_tree, data_dialog_tree)

 public:
  std::string lvl_plan = "c";
  std::string lvl_nextplan = "c";
  std::string branch_plan = "plan";
  void create_tree() override;
};

}  // namespace game
