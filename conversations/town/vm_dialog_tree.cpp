/*
 * Fills Mr. Rodriguez's rows, with the plans on a level of their own, and one rule that governs
 * the way in to them.
 */
#include "conversations/town/vm_dialog_tree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void vm_dialog_tree::create_tree() {
  using namespace rows;
  data = {};
  // Both level fields hold "c", so plans one and two lead back to the list of plans, while the
  // exit row is offered on any level.
  data.rows = {
      row("veggym_intro_1", "veggym_intro_", 1, 16).starting().once(),
      row("veggym_a_1", "veggym_a_", 1, 4),
      row("veggym_b_1", "veggym_b_", 1, 5),
      row("veggym_c_1", "veggym_c_", 1, 2).to(lvl_plan).branch(branch_plan),
      row("veggym_c1_1", "veggym_c1_", 1, 3).at(lvl_plan).to(lvl_nextplan),
      row("veggym_c2_1", "veggym_c2_", 1, 3).at(lvl_plan).to(lvl_nextplan),
      row("veggym_c3_1", series_lines("veggym_c3_", 1, 7, {{7, line("veggym_c3_7", "give")}}))
          .at(lvl_plan)
          .once(),
      row("veggym_d_1", "veggym_d_", 1, 5),
      row("veggym_exit_1", "veggym_exit_", 1, 2).at(any_level).exits(),
  };
  // The branch belongs to veggym_c_1, the row leading to the plans, so closing it shuts off all
  // three.
  data.rules = {open_when(branch_plan, {without_event("veggym_c3_1")})};
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(vm_dialog_tree)

}  // namespace game
