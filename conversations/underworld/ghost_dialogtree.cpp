/*
 * Builds the explorer ghost's talk from one fixed table, with no branches or events of its own.
 */
#include "conversations/underworld/ghost_dialogtree.h"

#include "conversations/kit/row_table.h"

namespace game {

void ghost_dialogtree::create_tree() {
  // The true in the first row makes the long greeting play once; introb is the start for later
  // talks.
  build_rows(to_rows({
      as_starting({"ghostexpl_intro_1", "ghostexpl_intro_", 1, 5, "none", "none", "none", true}),
      as_secondary_start({"ghostexpl_introb_1", "ghostexpl_introb_", 1, 2}),
      {"ghostexpl_a_1", "ghostexpl_a_", 1, 4},
      {"ghostexpl_b_1", "ghostexpl_b_", 1, 12},
      {"ghostexpl_c_1", "ghostexpl_c_", 1, 6},
      {"ghostexpl_d_1", "ghostexpl_d_", 1, 10},
      {"ghostexpl_exit_1", "ghostexpl_exit_", 1, 3, "none", "exit"},
  }));
}

MURKMOOR_REGISTER_COMPONENT(ghost_dialogtree)

}  // namespace game
