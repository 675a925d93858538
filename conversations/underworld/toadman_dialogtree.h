#pragma once
// The toad man who manages the band: his long introduction and questions while
// the band has no drummer; once the lucky cat is on the drum he greets the
// player as a friend and the drinks are free.
#include <string>

#include "engine/dialogue/Dialog_tree.h"

namespace game {

class toadman_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(toadman_dialogtree, Dialog_tree)

 public:
  static constexpr const char* event_cat = "cid_has_freedrinks";
  static constexpr const char* branch_nodrumer = "branch_nodrumer";
  item_ref introc;  // the greeting once the drinks are free

  void start_conversation() override;
  void check_branches_events() override;
  void create_tree() override;
};

}  // namespace game
