/*
 * Builds a conversation whose questions about one subject unlock one another. The rows come from a
 * title, a key prefix and a first and last line number, and create_tree passes them to the base
 * class. Row d leads to d1 and d1 to d2, through the titles recorded for once-only rows, which
 * check_branches_events turns into open branches.
 */
#include "conversations/castle/demons_front_castle_dialogtree.h"

#include "conversations/kit/series_rows.h"
#include "engine/root/root.h"

namespace game {

void demons_front_castle_dialogtree::create_tree() {
  using namespace rows;
  // Starts from default data, so no rows or settings of an earlier build are carried over.
  data = {};
  data.rows = {
      row("tdemonsfc_intro_1", "tdemonsfc_intro_", 1, 9).starting().once().records("cid3demnames"),
      row("tdemonsfc_introb_1", "tdemonsfc_introb_", 1, 4).secondary(),
      row("tdemonsfc_a_1", "tdemonsfc_a_", 1, 11),
      row("tdemonsfc_b_1", "tdemonsfc_b_", 1, 14).records("cidgstuff"),
      row("tdemonsfc_b1_1", "tdemonsfc_b1_", 1, 14).branch(b1),
      row("tdemonsfc_c_1", "tdemonsfc_c_", 1, 5),
      row("tdemonsfc_d_1", "tdemonsfc_d_", 1, 9).once(),
      row("tdemonsfc_d1_1", "tdemonsfc_d1_", 1, 6).branch(d1).once(),
      row("tdemonsfc_d2_1", "tdemonsfc_d2_", 1, 7).branch(d2),
      row("tdemonsfc_exit_1", "tdemonsfc_exit_", 1, 4).exits(),
  };
  data_dialog_tree::create_tree();
}

void demons_front_castle_dialogtree::check_branches_events() {
  data_dialog_tree::check_branches_events();
  // The later stage is tested first, because d_1 is already recorded by the time d1_1 is. With
  // only d_1 recorded, d1 opens; with both recorded, this pass opens d2 instead.
  if (root::get_event("tdemonsfc_d1_1"))
    set_branch(d2, true);
  else if (root::get_event("tdemonsfc_d_1"))
    set_branch(d1, true);
  // Row b is not once-only, so its title is never recorded: b1 stays shut.
  if (root::get_event("tdemonsfc_b_1")) set_branch(b1, true);
}

MURKMOOR_REGISTER_COMPONENT(demons_front_castle_dialogtree)

}  // namespace game
