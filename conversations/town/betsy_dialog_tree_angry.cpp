/*
 * Keeps two sets of rows in one tree, one for each mood, and lets a single event decide which set
 * is open. The rows on the crypt are also gated when the tree is built, so they need both their
 * gate and their branch. Starting a talk first removes a second opening that has been heard.
 */
#include "conversations/town/betsy_dialog_tree_angry.h"

#include "conversations/kit/series_rows.h"

namespace game {

void betsy_dialog_tree_angry::create_tree() {
  using namespace rows;
  const std::vector<tree_condition> crypt_known = {on_event("cidknowromerocript")};
  // Starts from default data, so nothing from an earlier build is carried over, and the resetting
  // of branches at each check stays on.
  data = {};
  // In "betsy_cr_1" the fourth of nine lines is swapped for a "give" line that cannot be skipped;
  // the other eight keep the usual talk animation.
  data.rows = {
      row("betsy_intro_1", "betsy_intro_", 1, 10).starting().once(),
      row("betsy_introb_1", "betsy_introb_", 1, 2).secondary().once(),
      row("betsy_a_1", "betsy_a_", 1, 5).branch(branch_angry),
      row("betsy_b_1", "betsy_b_", 1, 3).branch(branch_angry),
      row("betsy_c_1", "betsy_c_", 1, 14).branch(branch_angry),
      row("betsy_f_1", "betsy_f_", 1, 6).branch(branch_angry),
      row("betsy_ar_1", "betsy_ar_", 1, 4).branch(branch_happy),
      row("betsy_br_1", "betsy_br_", 1, 4).branch(branch_happy),
      row("betsy_cr_1",
          series_lines("betsy_cr_", 1, 9, {{4, line("betsy_cr_4", "give", false, 2)}}))
          .branch(branch_happy)
          .once(),
      row("betsy_d_1", "betsy_d_", 1, 3).branch(branch_angry).built_if(crypt_known),
      row("betsy_e_1", "betsy_e_", 1, 5).branch(branch_angry).built_if(crypt_known),
      row("betsy_dr_1", "betsy_dr_", 1, 3).branch(branch_happy).built_if(crypt_known),
      row("betsy_exit_1", "betsy_exit_", 1, 2).exits(),
  };
  // The two conditions are opposites, so exactly one of these rules passes at any check.
  data.rules = {open_when(branch_happy, {on_event("flyinlove")}),
                open_when(branch_angry, {without_event("flyinlove")})};
  data_dialog_tree::create_tree();
}

void betsy_dialog_tree_angry::start_conversation() {
  // Has to come before the base call, which would otherwise start with the spent opening still in
  // place.
  rows::drop_spent_secondary(*this);
  data_dialog_tree::start_conversation();
}

MURKMOOR_REGISTER_COMPONENT(betsy_dialog_tree_angry)

}  // namespace game
