#pragma once
// Ghostly, the dead explorer's ghost: talk only, the branches never change.
#include "engine/dialogue/Dialog_tree.h"

namespace game {

class ghost_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(ghost_dialogtree, Dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
