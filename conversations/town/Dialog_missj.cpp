/*
 * Builds a tree whose agenda topic has three variants, and picks the open one from recorded events
 * at each branch check. The same check matches the agenda objects and the body's "book" flag to
 * that state, and it is also where a finished conversation can turn into a cutscene. The scene is
 * a small state machine: start_movie makes this object the director, and each call of
 * continue_script runs one step, counted by movie_step. Timers drive the early steps.
 */
#include "conversations/town/Dialog_missj.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/animation/animator.h"
#include "scene_objects/town/Interactable_foxy_mh.h"
#include "scene_objects/town/Interactable_mayor_office_door.h"

namespace game {

void Dialog_missj::describe(platform::ClassBuilder<Dialog_missj>& c) {
  using M = Dialog_missj;
  c.field("agenda_desc", &M::agenda_desc)
      .field("agenda_floor", &M::agenda_floor)
      .field("door", &M::door)
      .field("sfx_open", &M::sfx_open)
      .field("sfx_close", &M::sfx_close)
      .field("foxy", &M::foxy)
      .field("foxy_script", &M::foxy_script)
      .field("step_foxy", &M::step_foxy)
      .op("continue_script", &M::continue_script);
}

// Does nothing while the tree has no actor or the actor has no body.
void Dialog_missj::body_flag(const char* name, bool value) {
  if (dialog_actor && dialog_actor->body) dialog_actor->body->set_bool(name, value);
}

void Dialog_missj::scene_start() {
  // The agendas and her reading pose are set up before the tree is built.
  check_branches_events();
  data_dialog_tree::scene_start();
}

void Dialog_missj::create_tree() {
  const std::string s = "diag_missj_";
  Dialog_row desk{.title = s + "a_1", .branch_name = agenda_desk};
  for (int i = 1; i <= 15; ++i) desk.lines.push_back({.key = s + "a_" + std::to_string(i)});
  // Keys count from 1 and the list from 0, so index 4 is "a_5". The whole line is replaced by a
  // reading pose that cannot be skipped.
  desk.lines[4] = {.key = s + "a_5", .anim = read_book, .skip_able = false, .time = 1};
  // Shares its title with the desk row, but the series stops at 4 and "a_alt_5" stands in for the
  // fifth line. The branch decides which of the two is offered.
  Dialog_row fallen{.title = s + "a_1", .series = s + "a_", .last = 4, .branch_name = agenda_fell};
  fallen.lines = {{.key = s + "a_alt_5"}};
  // Leads to "exit", the level check_door looks for, and records its event under a name of its
  // own.
  Dialog_row replaced{.title = s + "a_replace_1",
                      .next_level = "exit",
                      .branch_name = agenda_mod,
                      .display_only_once = true,
                      .event_name = "cidcanentermoffice"};
  for (int i = 1; i <= 10; ++i)
    replaced.lines.push_back({.key = s + "a_replace_" + std::to_string(i)});
  replaced.lines[2] = {.key = s + "a_replace_3", .anim = read_book, .skip_able = false, .time = 1};
  replaced.lines[6].anim = "phone";
  data.rows = {
      {{.role = row_role::starting, .title = s + "intro_1", .series = s + "intro_", .last = 2}},
      {desk},
      {fallen},
      {replaced},
      {{.title = s + "b_1", .series = s + "b_", .last = 4}},
      {{.title = s + "c_1", .series = s + "c_", .last = 9}},
      {{.title = s + "d_1", .series = s + "d_", .last = 11, .branch_name = see_trofy}},
      {{.title = s + "exit_1", .series = s + "exit_", .last = 2, .next_level = "exit"}},
  };
  data_dialog_tree::create_tree();
}

// Calls Dialog_tree's check directly, passing over the one in data_dialog_tree, so the branches of
// this tree are chosen by the code below and not by data.rules.
void Dialog_missj::check_branches_events() {
  Dialog_tree::check_branches_events();
  check_door();
  // The agenda strings serve both as event names and as branch names, so changing one changes what
  // is tested as well as what is opened.
  const bool fell = root::get_event(agenda_fell);
  // A fallen agenda wins over a modified one. The desk branch is closed explicitly, so that one
  // opened by an earlier check does not stay beside it.
  if (fell) {
    set_branch(agenda_fell, true);
    set_branch(agenda_desk, false);
  } else {
    set_branch(root::get_event(agenda_mod) ? agenda_mod : agenda_desk, true);
  }
  if (platform::Object* desk = agenda_desc.get()) desk->set_active(!fell);
  // The fallen agenda shows only until "mayors_agenda" is recorded; the one on the desk stays
  // hidden for as long as the fall is recorded.
  if (platform::Object* floor = agenda_floor.get())
    floor->set_active(fell && !root::get_event("mayors_agenda"));
  body_flag("book", !fell);
  if (root::get_event("cursedtrophy")) set_branch(see_trofy, true);
}

// Runs at every branch check, so the level test keeps the scene from starting in the middle of a
// talk.
void Dialog_missj::check_door() {
  if (actual_level != "exit") return;
  Interactable_mayor_office_door* office = door.get();
  if (!office || !office->check_door()) return;
  body_flag("phone", false);
  start_movie();
}

void Dialog_missj::start_movie() {
  // The hole is switched on by the last step of the scene instead.
  if (Interactable_foxy_mh* f = foxy_script.get()) f->auto_activate_hole = false;
  root::state().current_cutscene_director = this;
  continue_script();
}

void Dialog_missj::set_timer(float t) {
  // Goes by name, the same one describe registers, so a rename has to touch both places.
  invoke("continue_script", t);
}

void Dialog_missj::continue_script() {
  Game_Character* player = root::state().player_script.get();
  // The counter moves on before the step runs, so the next call takes the following case. The
  // waits of 0.5, 1 and 1 put step 3 at 2.5 after the start.
  switch (movie_step++) {
    case 0:
      set_timer(0.5f);
      break;
    case 1:
      if (sfx_open) music_manager::play_sound(sfx_open, object().position());
      set_timer(1);
      break;
    case 2:
      if (sfx_close) music_manager::play_sound(sfx_close, object().position());
      set_timer(1);
      break;
    case 3:
      if (Game_Character* f = foxy.get()) {
        // His current position is the goal of the walk, so it must be read before he is moved to
        // step_foxy; read afterwards, he would walk to where he already stands.
        const platform::Vec3 place = f->object().position();
        foxy_dest_walk = place.xy();
        if (platform::Object* from = step_foxy.get()) f->object().set_position(from->position());
        f->object().set_active(true);
        f->set_as_director_target();
        f->walk_to(platform::Vec3{foxy_dest_walk.x, foxy_dest_walk.y, place.z}, false);
      }
      // No timer is set in this step: the last one waits for a call of continue_script from
      // elsewhere.
      break;
    case 4:
      if (Interactable_foxy_mh* f = foxy_script.get())
        if (f->hole) f->hole->object().set_active(true);
      if (player && door) player->select_interactable_object(door.get());
      root::state().current_cutscene_director = nullptr;
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Dialog_missj)

}  // namespace game
