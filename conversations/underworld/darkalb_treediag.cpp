/*
 * Builds Dark Alberto's talk and decides which of its branches are open from the recorded events
 * and the remote. The same events drive the look line of his chalkboard, which is refreshed at
 * scene start and again at each branch check, so it changes without reloading the scene.
 */
#include "conversations/underworld/darkalb_treediag.h"

#include "conversations/kit/row_table.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"

namespace game {

void darkalb_treediag::describe(platform::ClassBuilder<darkalb_treediag>& c) {
  c.field("chalkboard", &darkalb_treediag::chalkboard);
}

void darkalb_treediag::create_tree() {
  // The last three fields used are branch, show once and event: row e records event_chalk, and row
  // g is shown once.
  build_rows(to_rows({
      as_secondary_start({"darkalb_intro_1", "darkalb_intro_", 1, 2}),
      {"darkalb_a_1", "darkalb_a_", 1, 7},
      {"darkalb_b_1", "darkalb_b_", 1, 11},
      {"darkalb_c_1", "darkalb_c_", 1, 6},
      {"darkalb_d_1", "darkalb_d_", 1, 4},
      {"darkalb_e_1", "darkalb_e_", 1, 13, "none", "none", "e", false, event_chalk},
      {"darkalb_f_1", "darkalb_f_", 1, 4, "none", "none", "f"},
      {"darkalb_fr_1", "darkalb_fr_", 1, 10, "none", "none", "fr"},
      {"darkalb_g_1", "darkalb_g_", 1, 6, "none", "none", "g", true},
      {"darkalb_gr_1", "darkalb_gr_", 1, 2, "none", "none", "gr"},
      {"darkalb_exit_1", "darkalb_exit_", 1, 3, "none", "exit"},
  }));
}

void darkalb_treediag::check_chalkboard_event() {
  if (!root::get_event(event_chalk)) return;
  Interactable_object* board = chalkboard.get();
  if (!board) return;
  // The scene gives the board a look line; a missing one is added, not indexed.
  if (board->look_dialog.empty())
    board->look_dialog.push_back("chalckboard_exam_b");
  else
    board->look_dialog[0] = "chalckboard_exam_b";
}

void darkalb_treediag::scene_start() {
  Dialog_tree::scene_start();
  // The event may date from an earlier visit, so the new look line has to be put back when the
  // scene starts.
  check_chalkboard_event();
}

void darkalb_treediag::check_branches_events() {
  Dialog_tree::check_branches_events();
  check_chalkboard_event();
  if (root::get_event(event_lavafall_open)) {
    // The early return keeps e, g and gr from being opened here once the lava fall is open.
    set_branch(root::get_event("first_time_cave_jail") ? "fr" : "f", true);
    return;
  }
  // Without the remote, e opens. With it, g opens until darkalb_g_1 is recorded, and gr from then
  // on.
  if (!root::get_item("mod_remote"))
    set_branch("e", true);
  else
    set_branch(root::get_event("darkalb_g_1") ? "gr" : "g", true);
  set_branch("f", true);
}

MURKMOOR_REGISTER_COMPONENT(darkalb_treediag)

}  // namespace game
