#pragma once
// Foxy in the crypt: each subject has a version before and after its task is
// done (the walrus, the leg, the chest); the potion question lists what is
// still missing.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class foxy_cript_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(foxy_cript_dialogtree, data_dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
