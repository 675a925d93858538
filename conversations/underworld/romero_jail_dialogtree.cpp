/*
 * Drives the talk at the cell, the rat throw inside it and a counter of ended talks made of three
 * events. Row f makes this tree the cutscene director; the first continue_script starts the throw,
 * and either the second call or the 3 s check finishes it through rat_landed, which resumes the
 * talk. mang_is_trowing_rat is true only between throw and landing, so whichever of the two comes
 * later does nothing. The event mang_throws_rat lets scene_start show the result again.
 */
#include "conversations/underworld/romero_jail_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void romero_jail_dialogtree::describe(platform::ClassBuilder<romero_jail_dialogtree>& c) {
  using R = romero_jail_dialogtree;
  c.field("mang_anim", &R::mang_anim)
      .field("mang_ch", &R::mang_ch)
      .field("dead_rat_go", &R::dead_rat_go)
      .field("dead_rat_graf_go", &R::dead_rat_graf_go)
      .field("look_point", &R::look_point)
      .op("continue_script", &R::continue_script)
      .op("check_if_movie_was_successful", &R::check_if_movie_was_successful);
}

void romero_jail_dialogtree::create_tree() {
  // Both goodbye rows carry the same title and are told apart by their branch: b_nexit has two
  // lines, b_sexit three.
  std::vector<Dialog_row> rows = to_rows({
      as_starting({"romeros_talk_pri_intro_1", "romeros_talk_pri_intro_", 1, 2, "none", "none",
                   "none", true}),
      as_secondary_start({"romeros_talk_pri_intro_1", "romeros_talk_pri_intro_", 1, 2}),
      {"romeros_talk_prision_a_1", "romeros_talk_prision_a_", 1, 8},
      {"romeros_talk_prision_b_1", "romeros_talk_prision_b_", 1, 6},
      {"romeros_talk_prision_c_1", "romeros_talk_prision_c_", 1, 3},
      {"romeros_talk_prision_d_1", "romeros_talk_prision_d_", 1, 8},
      {"romeros_talk_prision_e_1", "romeros_talk_prision_e_", 1, 10},
      {"romeros_talk_prision_f_1", "", 1, 0, "none", "none", "none", true},
      {"romeros_talk_prision_falt_1", "romeros_talk_prision_falt_", 1, 3, "none", "none", b_falt},
      {"romeros_talk_prision_end_1", "romeros_talk_prision_end_", 1, 2, "none", "exit", b_nexit},
      {"romeros_talk_prision_end_1", "romeros_talk_prision_end_alt_", 1, 3, "none", "exit",
       b_sexit},
  });
  // Row f: twelve lines, the fourth played with the animation "rat".
  for (Dialog_row& row : rows) {
    // The range of 1 to 0 gives this row no lines of its own, so they have to be added before
    // build_rows takes the table.
    if (row.title != "romeros_talk_prision_f_1") continue;
    for (int i = 1; i <= 12; ++i) {
      Dialog_row_line line;
      line.key = "romeros_talk_prision_f_" + std::to_string(i);
      if (i == 4) line.anim = "rat";
      row.lines.push_back(line);
    }
  }
  build_rows(rows);
}

void romero_jail_dialogtree::scene_start() {
  Dialog_tree::scene_start();
  if (!root::get_event("mang_throws_rat")) return;
  if (platform::Animator* rat = dead_rat_go.get()) {
    rat->object().set_active(true);
    // The rat only has to lie there now; with its animator off, its animation does not run again.
    rat->set_enabled(false);
  }
  if (platform::Object* stain = dead_rat_graf_go.get()) stain->set_active(true);
}

void romero_jail_dialogtree::start_conversation() {
  if (Game_Character* player = root::state().player_script.get())
    if (platform::Object* at = look_point.get()) player->look_at(at);
  Dialog_tree::start_conversation();
}

void romero_jail_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  // One string serves as event, as branch and as the title of row f, so changing b_falt affects
  // all three uses.
  if (root::get_event(b_falt)) set_branch(b_falt, true);
  if (!root::get_event(event_exit_3)) {
    set_branch(b_nexit, true);
    return;
  }
  // The other goodbye uses up the count: with all three events removed, three more talks must end
  // before it opens again.
  set_branch(b_sexit, true);
  root::remove_event(event_exit_1);
  root::remove_event(event_exit_2);
  root::remove_event(event_exit_3);
}

void romero_jail_dialogtree::check_special_ending() {
  // Adds the first missing event and stops, so each ended talk counts as one. The first sets
  // event_exit_1, the third event_exit_3, which the next branch check looks for.
  for (const std::string* e : {&event_exit_1, &event_exit_2, &event_exit_3}) {
    if (root::get_event(*e)) continue;
    root::add_event(*e);
    return;
  }
}

void romero_jail_dialogtree::end_conversation() {
  check_special_ending();
  Dialog_tree::end_conversation();
}

void romero_jail_dialogtree::start_dialog(Dialog_item& _diag) {
  if (_diag.title == "romeros_talk_prision_f_1") root::state().current_cutscene_director = this;
  Dialog_tree::start_dialog(_diag);
}

void romero_jail_dialogtree::mang_throw() {
  if (platform::Animator* a = mang_anim.get()) a->set_trigger("throw");
  if (Game_Character* m = mang_ch.get()) m->look_right();
  mang_is_trowing_rat = true;
}

void romero_jail_dialogtree::rat_landed() {
  mang_is_trowing_rat = false;
  // A director that has taken over in the meantime is left in place.
  if (root::state().current_cutscene_director.get() == this)
    root::state().current_cutscene_director = nullptr;
  root::add_event("mang_throws_rat");
  continue_conversation();
}

void romero_jail_dialogtree::continue_script() {
  if (movie_step == 0) {
    mang_throw();
    invoke("check_if_movie_was_successful", 3.0f);
    movie_step = 1;
    return;
  }
  // Past step 0 a call reports the end of the throw. If the 3 s check has already landed the rat,
  // the flag is clear and a late call stops here, so the talk is not continued twice.
  if (!mang_is_trowing_rat) return;
  if (Game_Character* m = mang_ch.get()) m->look_left();
  rat_landed();
}

void romero_jail_dialogtree::check_if_movie_was_successful() {
  if (mang_is_trowing_rat) rat_landed();
}

MURKMOOR_REGISTER_COMPONENT(romero_jail_dialogtree)

}  // namespace game
