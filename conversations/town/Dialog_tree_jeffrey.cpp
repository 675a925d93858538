/*
 * Fills the tree data, lets the base class build the items from it, then adjusts one finished
 * item. The order matters, since the adjustment searches the built items.
 */
#include "conversations/town/Dialog_tree_jeffrey.h"

namespace game {

void Dialog_tree_jeffrey::create_tree() {
  const std::string s = "diag_jeffrey_";
  // The event is "diag_jeffrey_a_1", the same text the "a_1" row records below, so row "b" stays
  // closed until that row has been played. The two strings must stay equal.
  data.rules = {open_when("b", {on_event(event_jeff_tell_gluesolvent)})};
  data.talking_flag = {"nodrink", true};
  data.rows = {
      {{.role = row_role::starting,
        .title = s + "intro_1",
        .series = s + "intro_",
        .last = 8,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = s + "intro_1",
        .series = s + "introb_",
        .last = 2}},
      {{.title = s + "a_1", .series = s + "a_", .last = 5, .event_name = s + "a_1"}},
      {{.title = s + "b_1", .series = s + "b_", .last = 3, .branch_name = "b"}},
      {{.title = s + "c_1", .series = s + "c_", .last = 5}},
      {{.title = s + "d_1", .series = s + "d_", .last = 6}},
      {{.title = s + "e_1", .series = s + "e_", .last = 2, .next_level = "exit"}},
  };
  // Index 3 in the loop below is the fourth line, and the size test keeps a shorter sequence from
  // being overrun.
  data_dialog_tree::create_tree();
  // "diag_jeffrey_d_4" is a sip from his glass.
  for (const item_ref& item : items)
    if (item->title == s + "d_1" && item->dialog_sequence.size() >= 4)
      item->dialog_sequence[3].talk_animation = "drink";
}

MURKMOOR_REGISTER_COMPONENT(Dialog_tree_jeffrey)

}  // namespace game
