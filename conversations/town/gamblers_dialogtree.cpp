/*
 * Builds a one-level tree in which one choice unlocks another, and drops the second opening before
 * a talk once it has been heard.
 */
#include "conversations/town/gamblers_dialogtree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void gamblers_dialogtree::create_tree() {
  using namespace rows;
  data = {};
  data.rows = {
      row("gamblers_intro_1", "gamblers_intro_", 1, 11).starting().once(),
      row("gamblers_introb_1", "gamblers_introb_", 1, 3).secondary().once(),
      row("gamblers_a_1", "gamblers_a_", 1, 10),
      row("gamblers_b_1", "gamblers_b_", 1, 5).once(),
      row("gamblers_c_1", "gamblers_c_", 1, 14).branch("c"),
      row("gamblers_d_1", "gamblers_d_", 1, 6),
      row("gamblers_exit_1", "gamblers_exit_", 1, 1).exits(),
  };
  // The event is the title of row "b", which names no event of its own. Since the rule looks at
  // the record, row "c" can stay open after the once-only row "b" is used up.
  data.rules = {open_when("c", {on_event("gamblers_b_1")})};
  data_dialog_tree::create_tree();
}

void gamblers_dialogtree::start_conversation() {
  // Must precede the base call, which begins the talk with whatever openings are left.
  rows::drop_spent_secondary(*this);
  data_dialog_tree::start_conversation();
}

MURKMOOR_REGISTER_COMPONENT(gamblers_dialogtree)

}  // namespace game
