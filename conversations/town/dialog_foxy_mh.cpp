/*
 * Describes a one-level tree in which two rows wait for events, then hands the data to the base
 * class to build. One of those events is recorded by a row of this same tree, the other has to
 * come from elsewhere.
 */
#include "conversations/town/dialog_foxy_mh.h"

namespace game {

void dialog_foxy_mh::create_tree() {
  const std::string s = "diag_foxy_mh_";
  // Branch and event share a name here. Playing "b_1" records "cidwalkeyknow", which opens "f_1"
  // at a later check; no row below records "cursedtrophy".
  data.rules = {open_when("cidwalkeyknow", {on_event("cidwalkeyknow")}),
                open_when("cursedtrophy", {on_event("cursedtrophy")})};
  // The title "d_q" is not one of the keys its row plays, which are d_1 to d_3; a search by title
  // must use "d_q".
  data.rows = {
      {{.role = row_role::starting,
        .title = s + "intro_1",
        .series = s + "intro_",
        .last = 6,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = s + "introb_1",
        .series = s + "introb_",
        .last = 2}},
      {{.title = s + "a_1", .series = s + "a_", .last = 7}},
      {{.title = s + "b_1", .series = s + "b_", .last = 7, .event_name = "cidwalkeyknow"}},
      {{.title = s + "c_1", .series = s + "c_", .last = 7}},
      {{.title = s + "d_q", .series = s + "d_", .last = 3}},
      {{.title = s + "e_1", .series = s + "e_", .last = 14, .branch_name = "cursedtrophy"}},
      {{.title = s + "f_1", .series = s + "f_", .last = 11, .branch_name = "cidwalkeyknow"}},
      {{.title = s + "exit_1", .series = s + "exit_", .last = 2, .next_level = "exit"}},
  };
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(dialog_foxy_mh)

}  // namespace game
