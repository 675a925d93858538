/*
 * Describes Martine's talk as designated-initializer rows under one branch rule, which the base
 * class then builds into the tree.
 */
#include "conversations/town/martine_dialog_tree.h"

namespace game {

void martine_dialog_tree::create_tree() {
  const std::string s = "diag_martine_";
  // Branch b is open for as long as meattoiletp is not recorded. Hearing row b_1 records a
  // different event, cidknowmint, so asking the question does not close it.
  data.rules = {open_when(branch_drink, {without_event("meattoiletp")})};
  data.rows = {
      {{.role = row_role::starting,
        .title = s + "intro_1",
        .series = s + "intro_",
        .last = 12,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = s + "introb_1",
        .series = s + "introb_",
        .last = 2}},
      {{.title = s + "a_1", .series = s + "a_", .last = 7}},
      {{.title = s + "b_1",
        .series = s + "b_",
        .last = 11,
        .branch_name = branch_drink,
        .event_name = "cidknowmint"}},
      {{.title = s + "c_1", .series = s + "c_", .last = 8}},
      {{.title = s + "d_1", .series = s + "d_", .last = 10}},
      {{.title = s + "exit_1", .series = s + "exit_", .last = 2, .next_level = "exit"}},
  };
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(martine_dialog_tree)

}  // namespace game
