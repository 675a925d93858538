#pragma once
// Dan at his house in the second interlude: talk only. Every talk opens with his
// greeting; the branches never change.
#include "engine/dialogue/Dialog_tree.h"

namespace game {

class dan_house_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(dan_house_dialogtree, Dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
