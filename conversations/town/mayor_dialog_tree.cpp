/*
 * Fills the mayor's rows, his confession among them, and passes them to the base class to build.
 */
#include "conversations/town/mayor_dialog_tree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void mayor_dialog_tree::create_tree() {
  using namespace rows;
  data = {};
  // Row mayor_d_1 takes 1 to 14 from its series, then the beat, then 15 to 18 one by one, so the
  // beat falls between 14 and 15.
  data.rows = {
      row("mayor_intro_1", "mayor_intro_", 1, 7).starting().once(),
      row("mayor_a_1", "mayor_a_", 1, 9),
      row("mayor_b_1", "mayor_b_", 1, 8),
      row("mayor_c_1", "mayor_c_", 1, 6),
      row("mayor_d_1", "mayor_d_", 1, 14)
          .then(beat("pills", 1))
          .then(line("mayor_d_15"))
          .then(line("mayor_d_16"))
          .then(line("mayor_d_17"))
          .then(line("mayor_d_18"))
          .once(),
      row("mayor_e_1", "mayor_e_", 1, 8),
      row("mayor_exit_1", "mayor_exit_", 1, 2).exits(),
  };
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(mayor_dialog_tree)

}  // namespace game
