/*
 * Fills Jack's row table and its single branch rule, then lets the base class build the tree from
 * them.
 */
#include "conversations/town/jack_dialog_tree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void jack_dialog_tree::create_tree() {
  using namespace rows;
  data = {};
  data.rows = {
      row("werew_intro_1", "werew_intro_", 1, 12).starting().once(),
      row("werew_introb_1", "werew_introb_", 1, 2).secondary(),
      row("werew_a_1", "werew_a_", 1, 13).records(event_were_a),
      row("werew_a1_q", "werew_a1_", 1, 3).branch("a1"),
      row("werew_b_1", series_lines("werew_b_", 1, 8, {{6, line("werew_b_6", "notalk")}})),
      row("werew_c_1", "werew_c_", 1, 8),
      row("werew_d_1", "werew_d_", 1, 4),
      row("werew_exit_1", "werew_exit_", 1, 2).exits(),
  };
  // Row werew_a_1 records this event and werew_a1_q sits on branch a1, so the rule ties the second
  // to the first.
  data.rules = {open_when("a1", {on_event(event_were_a)})};
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(jack_dialog_tree)

}  // namespace game
