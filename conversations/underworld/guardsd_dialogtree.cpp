/*
 * Builds the guards' talk from one fixed table whose only greeting is a secondary start, so no
 * first-meeting row exists and nothing is marked to show once.
 */
#include "conversations/underworld/guardsd_dialogtree.h"

#include "conversations/kit/row_table.h"

namespace game {

void guardsd_dialogtree::create_tree() {
  build_rows(to_rows({
      as_secondary_start({"guards_intro_1", "guards_intro_", 1, 2}),
      {"guards_a_1", "guards_a_", 1, 4},
      {"guards_b_1", "guards_b_", 1, 22},
      {"guards_c_q", "guards_c_", 1, 6},
      {"guards_d_1", "guards_d_", 1, 9},
      {"guards_exit_1", "guards_exit_", 1, 1, "none", "exit"},
  }));
}

MURKMOOR_REGISTER_COMPONENT(guardsd_dialogtree)

}  // namespace game
