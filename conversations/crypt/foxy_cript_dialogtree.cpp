/*
 * Builds a conversation in which three subjects have two versions, chosen by recorded events. The
 * rows name their branches, the rules tie those branches to events, and a checklist adds item
 * lines to one question. create_tree fills all three parts before the base class builds the tree
 * from them.
 */
#include "conversations/crypt/foxy_cript_dialogtree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void foxy_cript_dialogtree::create_tree() {
  using namespace rows;
  data = {};
  data.rows = {
      row("foxy_cript_intro_1", "foxy_cript_intro_", 1, 2).secondary(),
      row("foxy_cript_a_1", "foxy_cript_a_", 1, 12).branch("a"),
      row("foxy_cript_ar_1", "foxy_cript_ar_", 1, 8).branch("ar"),
      row("foxy_cript_b_1", "foxy_cript_b_", 1, 4).branch("b"),
      row("foxy_cript_br_1", "foxy_cript_br_", 1, 5).branch("br"),
      row("foxy_cript_c_1", "foxy_cript_c_", 1, 3),
      row("foxy_cript_d_1", "foxy_cript_d_", 1, 5).branch("d"),
      row("foxy_cript_dr_1", "foxy_cript_dr_", 1, 11).branch("dr"),
      row("foxy_cript_e_1", "foxy_cript_e_", 1, 6),
      row("wal_cript_exit_1", {line("wal_cript_exit_1")}).exits(),
  };
  // The rules come in opposite pairs on one event, so one version of each subject applies. Before
  // walawake the row "a" is open; once it is recorded, "ar" is open instead.
  data.rules = {
      open_when("ar", {on_event("walawake")}),     open_when("a", {without_event("walawake")}),
      open_when("br", {on_event("mangfixedleg")}), open_when("b", {without_event("mangfixedleg")}),
      open_when("dr", {on_event("chestgrave")}),   open_when("d", {without_event("chestgrave")})};
  // The checklist is tied to its row by the title foxy_cript_b_1, so the two must stay equal. Each
  // item pairs a line with an event. The key numbers don't follow the list: b_2_5 is an item,
  // while b_2_4 stands apart from the items.
  data.checklists = {{"foxy_cript_b_1",
                      {line("foxy_cript_b_1"), line("foxy_cript_b_2_1")},
                      {{line("foxy_cript_b_2_2"), "cid_give_pliz"},
                       {line("foxy_cript_b_2_3"), "cid_give_flyhair"},
                       {line("foxy_cript_b_2_5"), "cid_give_salt"}},
                      line("foxy_cript_b_2_4")}};
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(foxy_cript_dialogtree)

}  // namespace game
