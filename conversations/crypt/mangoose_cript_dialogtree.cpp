/*
 * Builds a conversation with two complete sets of choices, one for each state of a single event.
 * The greeting has no branch and serves both sets. The rules are filled in beside the rows, before
 * the base class builds the tree.
 */
#include "conversations/crypt/mangoose_cript_dialogtree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void mangoose_cript_dialogtree::create_tree() {
  using namespace rows;
  data = {};
  data.rows = {
      row("mong_cript_intro_1", "mong_cript_intro_", 1, 2).secondary(),
      row("mong_cript_a_1", "mong_cript_a_", 1, 7).branch(branch_broken),
      row("mong_cript_b_1", "mong_cript_b_", 1, 7).branch(branch_broken),
      row("mong_cript_c_1", "mong_cript_c_", 1, 7).branch(branch_broken),
      row("mong_cript_exit_1", "mong_cript_exit_", 1, 2).exits().branch(branch_broken),
      row("mong_cript_f_a_1", "mong_cript_f_a_", 1, 3).branch(branch_fix),
      row("mong_cript_f_b_1", "mong_cript_f_b_", 1, 3).branch(branch_fix),
      row("mong_cript_f_c_1", "mong_cript_f_c_", 1, 4).branch(branch_fix),
      row("mong_cript_f_exit_1", "mong_cript_f_exit_", 1, 2).exits().branch(branch_fix),
  };
  // Both exit rows sit inside a branch, so one branch must be open for the player to have a way
  // out. Opposite conditions on mangfixedleg see to that.
  data.rules = {open_when(branch_fix, {on_event("mangfixedleg")}),
                open_when(branch_broken, {without_event("mangfixedleg")})};
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(mangoose_cript_dialogtree)

}  // namespace game
