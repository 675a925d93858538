/*
 * Builds the toad man's rows and switches his talk on the event cid_has_freedrinks, the same one
 * Tito's tree tests for free drinks. The event decides both the greeting, chosen before the base
 * class starts the talk, and the branch of questions opened.
 */
#include "conversations/underworld/toadman_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/root/root.h"

namespace game {

void toadman_dialogtree::create_tree() {
  build_rows(to_rows({
      as_starting({"toadman_intro_1", "toadman_intro_", 1, 20, "none", "none", "none", true}),
      as_secondary_start({"toadman_introb_1", "toadman_introb_", 1, 2}),
      {"toadman_a_1", "toadman_a_", 1, 4, "none", "none", branch_nodrumer},
      {"toadman_b_1", "toadman_b_", 1, 5, "none", "none", branch_nodrumer},
      {"toadman_c_1", "toadman_c_", 1, 7, "none", "none", branch_nodrumer},
      {"toadman_d_1", "toadman_d_", 1, 3, "none", "none", branch_nodrumer},
      {"toadman_e_1", "toadman_e_", 1, 7, "none", "none", branch_nodrumer},
      {"toadman_f_1", "toadman_f_", 1, 5, "none", "none", event_cat},
      {"toadman_exit_1", "toadman_exit_", 1, 2, "none", "exit"},
  }));
  // The returned item is kept because start_conversation later puts it in place of the usual
  // starting dialog.
  introc = build_row(to_row({"toadman_introc_1", "toadman_introc_", 1, 2}));
}

void toadman_dialogtree::start_conversation() {
  if (root::get_event(event_cat)) starting_dialog = introc;
  Dialog_tree::start_conversation();
}

void toadman_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  // Opens either the five questions a to e or row f alone; the exit row belongs to neither branch.
  set_branch(root::get_event(event_cat) ? event_cat : branch_nodrumer, true);
}

MURKMOOR_REGISTER_COMPONENT(toadman_dialogtree)

}  // namespace game
