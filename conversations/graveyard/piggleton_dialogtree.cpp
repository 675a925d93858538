/*
 * Fills the tree's data with Piglenton's rows, the events that open his branches, and a demands
 * list worked out when it is chosen, then has the data tree build it. The b topics form a chain: b
 * needs an outside event, b1 needs b's title recorded, and b1a needs b1's.
 */
#include "conversations/graveyard/piggleton_dialogtree.h"

#include "conversations/kit/series_rows.h"

namespace game {

void piggleton_dialogtree::create_tree() {
  using namespace rows;
  data = {};
  data.rows = {
      row("pigleton_intro_1", "pigleton_intro_", 1, 5).starting().once(),
      row("pigleton_introb_1", "pigleton_introb_", 1, 2).secondary(),
      row("pigleton_a_1", "pigleton_a_", 1, 11),
      row("pigleton_b_1", "pigleton_b_", 1, 6).branch("b").once(),
      row("pigleton_b1_1", "pigleton_b1_", 1, 15).branch("b1").once(),
      row("pigleton_b1a_1", {line("pigleton_b1a_1")}).branch("b1a"),
      row("pigleton_c_1", "pigleton_c_", 1, 7),
      row("pigleton_d_1", "pigleton_d_", 1, 3).branch("golden"),
      row("pigleton_e_1", "pigleton_e_", 1, 10),
      row("pigleton_f_1", "pigleton_f_", 1, 4),
      row("pigleton_exit_1", "pigleton_exit_", 1, 2).exits(),
  };
  data.rules = {open_when("b", {on_event("cidknowromerocript")}),
                open_when("b1", {on_event("pigleton_b_1")}),
                open_when("b1a", {on_event("pigleton_b1_1")}),
                open_when("golden", {on_event("cursedtrophy")})};
  // This list is played in place of the b1a row's own line, so the prefix repeats that line. With
  // only "gfernetpig" recorded, the demands are 11_1, the "and" line, then 11_3; with all three
  // recorded, just the prefix and the closing oink remain.
  data.checklists = {{"pigleton_b1a_1",
                      {line("pigleton_b1a_1"), line("pigleton_b1_11_dem")},
                      {{line("pigleton_b1_11_1"), "gsandwitchpig"},
                       {line("pigleton_b1_11_2"), "gfernetpig"},
                       {line("pigleton_b1_11_3"), "gsuflepig"}},
                      line("pigleton_b1_11_and"),
                      {line("pigleton_b1_11_oink")}}};
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(piggleton_dialogtree)

}  // namespace game
