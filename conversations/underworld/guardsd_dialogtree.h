#pragma once
// The guards at the evil castle's gate: talk only; every talk opens with their greeting.
#include "engine/dialogue/Dialog_tree.h"

namespace game {

class guardsd_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(guardsd_dialogtree, Dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
