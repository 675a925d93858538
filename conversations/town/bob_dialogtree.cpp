/*
 * Builds a tree with two sublevels, "a" and "b", each entered from a choice on the opening level.
 * Choices on a sublevel lead back to that same level, so the player can go on asking, and the
 * "bob_nvm" rows are the only ones there that name no next level. One long story has its lines
 * written out by hand because its animations change almost line by line.
 */
#include "conversations/town/bob_dialogtree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void bob_dialogtree::create_tree() {
  using namespace rows;
  // Eleven spoken lines and four beats, fifteen in all. Beats have no text, so they change the
  // pose without using up a key number. Three zero-time steps are beats or pose changes, and every
  // beat here is made skippable, against the helper's default. The "give" line alone cannot be
  // skipped.
  const std::vector<Dialog_row_line> boat = {
      line("bob_b1_1"),
      line("bob_b1_2", "change"),
      line("bob_b1_3", "bike"),
      line("bob_b1_4", "change_notalk", true, 0),
      line("bob_b1_5"),
      line("bob_b1_6", "change"),
      beat("bike", 0, true),
      line("bob_b1_7", "change"),
      line("bob_b1_8"),
      line("bob_b1_9"),
      line("bob_b1_10"),
      line("bob_b1_11", "give", false, 1),
      beat("change_notalk", 1, true),
      beat("boat", 0, true),
      beat("change_notalk", 0, true),
  };
  data = {};
  // A row sits on one level, so "bob_nvm" is listed twice, once for each sublevel.
  data.rows = {
      row("bob_intro_1", "bob_intro_", 1, 13).starting().once(),
      row("bob_introb_1", "bob_introb_", 1, 2).secondary().once(),
      row("bob_a_1", "bob_a_", 1, 2).to("a"),
      row("bob_b_1", "bob_b_", 1, 2).to("b"),
      row("bob_c_1", "bob_c_", 1, 15),
      row("bob_exit_1", "bob_exit_", 1, 3).exits(),
      row("bob_a1_1", "bob_a1_", 1, 12).at("a").to("a"),
      row("bob_a2_1", "bob_a2_", 1, 7).at("a").to("a"),
      row("bob_a3_1", "bob_a3_", 1, 16).at("a").to("a"),
      row("bob_b3_1", "bob_b3_", 1, 4).at("b").to("b"),
      row("bob_b1_1", boat).at("b").to("b").once(),
      row("bob_b2_1", "bob_b2_", 1, 5).at("b").to("b"),
      row("bob_nvm", {player_line("bob_nvm")}).at("a"),
      row("bob_nvm", {player_line("bob_nvm")}).at("b"),
  };
  data_dialog_tree::create_tree();
}

void bob_dialogtree::start_conversation() {
  // Done before the base class starts the talk, so that a second opening already heard is gone by
  // then.
  rows::drop_spent_secondary(*this);
  data_dialog_tree::start_conversation();
}

MURKMOOR_REGISTER_COMPONENT(bob_dialogtree)

}  // namespace game
