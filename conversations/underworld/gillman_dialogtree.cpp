/*
 * Builds Gillman's talk in two halves, with headphones on and off, and switches between them on
 * one event. With them on, a chain of events opens the rows that lead to g, which records the
 * switch. The branch check then opens the other half and replaces the repeat greeting with one
 * built in advance.
 */
#include "conversations/underworld/gillman_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/root/root.h"

namespace game {

void gillman_dialogtree::create_tree() {
  // Row g: the headphones come off on a beat of his between his two lines.
  Dialog_row g;
  g.title = "gillman_g_1";
  g.branch_name = "g";
  g.display_only_once = true;
  // The same string names this event and the branch of the ar, br and cr rows, so recording it is
  // what opens them.
  g.event_name = headphones_off;
  g.lines = {{"gillman_g_1"}, {"gillman_g_2"}};
  // The beat is a line without text: its key is none, and it holds the radio animation for one
  // second that cannot be skipped.
  Dialog_row_line beat;
  beat.key = "none";
  beat.anim = "radio";
  beat.skip_able = false;
  beat.time = 1.0f;
  beat.speaker = row_speaker::tree_actor;
  g.lines.push_back(beat);
  g.lines.push_back({"gillman_g_3"});

  std::vector<Dialog_row> rows = to_rows({
      as_starting({"gillman_intro_1", "gillman_intro_", 1, 4, "none", "none", "none", true}),
      {"gillman_a_1", "gillman_a_", 1, 4, "none", "none", headphones_on},
      {"gillman_b_1", "gillman_b_", 1, 2, "none", "none", headphones_on},
      {"gillman_c_1", "gillman_c_", 1, 4, "none", "none", headphones_on},
      {"gillman_d_1", "gillman_d_", 1, 2, "none", "none", headphones_on, true},
      {"gillman_e_1", "gillman_e_", 1, 2, "none", "none", "e", true},
      {"gillman_f_1", "gillman_f_", 1, 2, "none", "none", "f", true},
  });
  // Row g needs hand-made lines, so it is added between two tables, which keeps it after f and
  // before the exit row.
  rows.push_back(g);
  for (Dialog_row& r : to_rows({
           {"gillman_ar_1", "gillman_ar_", 1, 5, "none", "none", headphones_off},
           {"gillman_br_1", "gillman_br_", 1, 5, "none", "none", headphones_off},
           {"gillman_cr_1", "gillman_cr_", 1, 3, "none", "none", headphones_off},
           {"gillman_exit_1", "gillman_exit_", 1, 2, "none", "exit"},
       }))
    rows.push_back(std::move(r));
  build_rows(rows);
  // Built apart from the table and kept in a field, so it becomes the repeat greeting only when
  // the branch check assigns it.
  calm_start = build_row(to_row({"gillman_introb_1", "gillman_introb_", 1, 2}));
}

void gillman_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  if (root::get_event(headphones_off)) {
    set_branch(headphones_off, true);
    secondary_start_dialog = calm_start;
    return;
  }
  set_branch(headphones_on, true);
  // Each row's title is the event that opens the next: d opens e, e opens f, f opens g.
  if (root::get_event("gillman_d_1")) set_branch("e", true);
  if (root::get_event("gillman_e_1")) set_branch("f", true);
  if (root::get_event("gillman_f_1")) set_branch("g", true);
}

void gillman_dialogtree::start_conversation() {
  // Runs before the base call so that the greeting and branches match the latest events when the
  // talk opens.
  check_branches_events();
  Dialog_tree::start_conversation();
}

MURKMOOR_REGISTER_COMPONENT(gillman_dialogtree)

}  // namespace game
