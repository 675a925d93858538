/*
 * Builds a fixed conversation from a table of title, key prefix, first and last line; only the
 * exit row adds a level and a next level, "none" and "exit".
 */
#include "conversations/dan_house/dan_house_dialogtree.h"

#include "conversations/kit/row_table.h"

namespace game {

void dan_house_dialogtree::create_tree() {
  build_rows(to_rows({
      as_secondary_start({"dh_dan_diag_intro_1", "dh_dan_diag_intro_", 1, 2}),
      {"dh_dan_diag_a_1", "dh_dan_diag_a_", 1, 14},
      {"dh_dan_diag_b_1", "dh_dan_diag_b_", 1, 4},
      {"dh_dan_diag_c_1", "dh_dan_diag_c_", 1, 6},
      {"dh_dan_diag_d_1", "dh_dan_diag_d_", 1, 8},
      {"dh_dan_diag_exit_1", "dh_dan_diag_exit_", 1, 1, "none", "exit"},
  }));
}

MURKMOOR_REGISTER_COMPONENT(dan_house_dialogtree)

}  // namespace game
