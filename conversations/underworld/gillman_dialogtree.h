#pragma once
// Gillman on the beach, his headphones on: four questions in turn, each once,
// the last of which gets him to take the headphones off ("headphones_off");
// from then on a calm greeting and his other talk.
#include <string>

#include "engine/dialogue/Dialog_tree.h"

namespace game {

class gillman_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(gillman_dialogtree, Dialog_tree)

 public:
  item_ref calm_start;
  std::string headphones_off = "headphones_off";
  std::string headphones_on = "headphones_on";

  void start_conversation() override;
  void check_branches_events() override;
  void create_tree() override;
};

}  // namespace game
