/*
 * Builds a one-level tree with no rules or branches: an opening that is not once-only, three
 * choices, the second of them once-only, and an exit.
 */
#include "conversations/town/dom_dialog_tree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void dom_dialog_tree::create_tree() {
  using namespace rows;
  data = {};
  data.rows = {
      row("domalone_intro_1", "domalone_intro_", 1, 2).starting(),
      row("domalone_a_1", "domalone_a_", 1, 2),
      row("domalone_b_1", "domalone_b_", 1, 5).once(),
      row("domalone_c_1", "domalone_c_", 1, 3),
      row("domalone_exit_1", "domalone_exit_", 1, 2).exits(),
  };
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(dom_dialog_tree)

}  // namespace game
