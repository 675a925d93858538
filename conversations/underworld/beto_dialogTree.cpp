/*
 * Builds Beto's talk straight from one table, with no rules or events.
 */
#include "conversations/underworld/beto_dialogTree.h"

#include "conversations/kit/row_table.h"

namespace game {

void beto_dialogTree::create_tree() {
  // Entries are positional: title, series, first and last line, then level and next level, as in
  // the exit row.
  build_rows(to_rows({
      as_starting({"beto_intro_1", "beto_intro_", 1, 13, "none", "none", "none", true}),
      as_secondary_start({"beto_introb_1", "beto_introb_", 1, 2}),
      {"beto_a_1", "beto_a_", 1, 2},
      {"beto_b_1", "beto_b_", 1, 2},
      {"beto_c_1", "beto_c_", 1, 3},
      {"beto_d_1", "beto_d_", 1, 4},
      {"beto_exit_1", "beto_exit_", 1, 2, "none", "exit"},
  }));
}

MURKMOOR_REGISTER_COMPONENT(beto_dialogTree)

}  // namespace game
