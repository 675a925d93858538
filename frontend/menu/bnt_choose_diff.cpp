/*
 * Two independent button actions: one turns cat mode on, the other goes to the intro movie.
 */
#include "frontend/menu/bnt_choose_diff.h"

#include "engine/root/root.h"

namespace game {

void bnt_choose_diff::describe(platform::ClassBuilder<bnt_choose_diff>& c) {
  c.op("choose_diff_hard", &bnt_choose_diff::choose_diff_hard)
      .op("continue_to_next_scene", &bnt_choose_diff::continue_to_next_scene);
}

void bnt_choose_diff::choose_diff_hard() {
  // The state flag serves the current run; btn_saveslot::click restores it from the event.
  root::state().cat_mode = true;
  root::add_event(cat_mode_event);
}

void bnt_choose_diff::continue_to_next_scene() {
  root::change_scene("Intro_movie", false, true);
}

MURKMOOR_REGISTER_COMPONENT(bnt_choose_diff)

}  // namespace game
