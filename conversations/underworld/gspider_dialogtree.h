#pragma once
// The giant spider who keeps the market's shop: her questions about the VHS
// player until it is bought, the discount once the coupon is given, and a
// complaint afterwards.
#include <string>

#include "engine/dialogue/Dialog_tree.h"

namespace game {

class gspider_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(gspider_dialogtree, Dialog_tree)

 public:
  std::string cassete_branch = "cid_knows_vhs";
  std::string cid_give_discount = "cid_give_discount";
  std::string cid_buy_VHS = "cid_buy_VHS";

  void check_branches_events() override;
  void create_tree() override;
};

}  // namespace game
