#pragma once
// Beto the stage worker in Tito's bar: talk only, the branches never change.
#include "engine/dialogue/Dialog_tree.h"

namespace game {

class beto_dialogTree : public Dialog_tree {
  MURKMOOR_COMPONENT(beto_dialogTree, Dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
