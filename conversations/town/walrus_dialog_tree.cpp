/*
 * Fills the walrus's table in tree_act1 and lets the base class build it, with the key branch
 * handled outside the usual branch check.
 */
#include "conversations/town/walrus_dialog_tree.h"

namespace game {

void walrus_dialog_tree::create_tree() {
  tree_act1();
  data_dialog_tree::create_tree();
}

void walrus_dialog_tree::tree_act1() {
  const std::string s = "diag_walrus_tabern_";
  data.reset = false;
  // This class overrides check_branches_events with an empty body, so the rule has to be applied
  // while the tree is built.
  data.rules_at_build = true;
  // The same name serves as event and branch. The rule covers later visits; in the visit where b_1
  // is heard, that row's open_branches opens the branch.
  data.rules = {open_when("cidwalkeyknow", {on_event("cidwalkeyknow")})};
  data.rows = {
      {{.role = row_role::starting,
        .title = s + "intro_1",
        .series = s + "intro_",
        .last = 3,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = s + "introb_1",
        .series = s + "introb_",
        .last = 2}},
      {{.title = s + "a_1", .series = s + "a_", .last = 6}},
      {{.title = s + "b_1",
        .series = s + "b_",
        .last = 19,
        .event_name = "cidwalkeyknow",
        .open_branches = {"cidwalkeyknow"}}},
      {{.title = s + "c_1", .series = s + "c_", .last = 2, .branch_name = "cidwalkeyknow"}},
      {{.title = s + "d_1", .series = s + "d_", .last = 3}},
      {{.title = s + "e_1", .series = s + "e_", .last = 5}},
      {{.title = s + "f_1", .series = s + "f_", .last = 2, .next_level = "exit"}},
  };
}

MURKMOOR_REGISTER_COMPONENT(walrus_dialog_tree)

}  // namespace game
