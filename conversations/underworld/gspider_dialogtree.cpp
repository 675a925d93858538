/*
 * Builds the spider's shop talk and opens its branches by how far the purchase has come. Row c
 * leads to a level of questions; each of the first three records its own title, and together they
 * unlock a fourth. Buying the player closes this line of talk and opens the complaint.
 */
#include "conversations/underworld/gspider_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/root/root.h"

namespace game {

void gspider_dialogtree::create_tree() {
  // Rows c1 to c3 stay on level c, while c4 returns to the top level. The exit row is offered on
  // any level.
  build_rows(to_rows({
      as_starting({"gspider_intro_1", "gspider_intro_", 1, 3, "none", "none", "none", true}),
      as_secondary_start({"gspider_introb_1", "gspider_introb_", 1, 2}),
      {"gspider_a_1", "gspider_a_", 1, 7},
      {"gspider_b_1", "gspider_b_", 1, 11},
      {"gspider_c_1", "gspider_c_", 1, 2, "none", "c", "c"},
      {"gspider_c1_1", "gspider_c1_", 1, 6, "c", "c", "none", false, "gspider_c1_1"},
      {"gspider_c2_1", "gspider_c2_", 1, 5, "c", "c", "none", false, "gspider_c2_1"},
      {"gspider_c3_1", "gspider_c3_", 1, 5, "c", "c", "none", false, "gspider_c3_1"},
      {"gspider_c4_1", "gspider_c4_", 1, 5, "c", "none", cassete_branch},
      {"gspider_d_1", "gspider_d_", 1, 3, "none", "none", cid_give_discount},
      {"gspider_e_q", "gspider_e_", 1, 2, "none", "none", cid_buy_VHS},
      {"gspider_exit_1", "gspider_exit_", 1, 2, any_level, "exit"},
  }));
}

void gspider_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  const bool bought = root::get_event(cid_buy_VHS);
  // All three answers are needed, in any order; with two of them heard, c4 stays closed.
  if (root::get_event("gspider_c1_1") && root::get_event("gspider_c2_1") &&
      root::get_event("gspider_c3_1") && !bought)
    set_branch(cassete_branch, true);
  if (root::get_event(cid_give_discount) && !bought) set_branch(cid_give_discount, true);
  // Exactly one of the two is opened: the questions before the purchase, the complaint after it.
  set_branch(bought ? cid_buy_VHS : "c", true);
}

MURKMOOR_REGISTER_COMPONENT(gspider_dialogtree)

}  // namespace game
