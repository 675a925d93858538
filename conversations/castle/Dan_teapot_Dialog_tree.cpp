/*
 * Builds the rows of one conversation and keeps its progress between visits. The small builders at
 * the top turn text keys into lines and rows, teapot_rows arranges them into levels and one gated
 * branch, and create_tree hands the result to the base class. The trapdoor row leads from level
 * "none" to level "5", and the key row there leads back to "none" and opens the branch after_keys.
 * On a later visit scene_start opens that branch again from a recorded event, before the base
 * class starts.
 */
#include "conversations/castle/Dan_teapot_Dialog_tree.h"

#include <string>
#include <vector>

#include "engine/root/root.h"

namespace game {

namespace {

// The player's line, and Dan's.
Dialog_row_line p(const std::string& key) {
  // The text key, the animation, whether a tap may end the line, its seconds and its speaker.
  // Player and Dan lines differ only in the speaker.
  return {key, "talk", true, 5.0f, row_speaker::player};
}
Dialog_row_line s(const std::string& key) {
  return {key, "talk", true, 5.0f, row_speaker::tree_actor};
}
// A beat of Dan's: only his animation plays, for `seconds`, and no tap ends it.
Dialog_row_line beat(const std::string& anim, float seconds = 0) {
  // "none" stands where a text key would be. The "keys" beat passes 5 seconds; the
  // TalkAboutEverything beats keep the default of 0.
  return {"none", anim, false, seconds, row_speaker::tree_actor};
}

// Fills the fields that the rows have in common. A role, an event or branches are set on the
// returned row by the caller, which is why four rows below are named variables and the others are
// built in place.
Dialog_row row(const std::string& title, std::vector<Dialog_row_line> lines,
               const std::string& level, const std::string& next, bool once) {
  Dialog_row r;
  r.title = title;
  r.lines = std::move(lines);
  r.tree_level = level;
  r.next_level = next;
  r.display_only_once = once;
  return r;
}

// A row is offered at its level and then moves the talk to its next level. Asking pregunta_5 at
// "none" goes to "5"; pregunta_5_1 stays at "5", and pregunta_5_2 returns to "none". The exit row
// isn't once-only, so it stays available for leaving the talk.
std::vector<gated_row> teapot_rows() {
  Dialog_row start =
      row("front_castle_dan_teapot_diag1_pregunta_1",
          {s("front_castle_dan_teapot_diag1_intro_a"), s("front_castle_dan_teapot_diag1_intro_b"),
           s("front_castle_dan_teapot_diag1_intro_c"), s("front_castle_dan_teapot_diag1_intro_d")},
          "none", "none", true);
  // The role sets this row apart from the next one, which has the same title but is an ordinary
  // choice.
  start.role = row_role::starting;
  Dialog_row trapdoor = row("front_castle_dan_teapot_diag1_pregunta_5",
                            {p("front_castle_dan_teapot_diag1_respuesta_5_a"),
                             s("front_castle_dan_teapot_diag1_respuesta_5_b"),
                             p("front_castle_dan_teapot_diag1_respuesta_5_c"),
                             s("front_castle_dan_teapot_diag1_respuesta_5_d")},
                            "none", "5", true);
  trapdoor.event_name = "trapdoor_lever_first_use";
  Dialog_row key =
      row("front_castle_dan_teapot_diag1_pregunta_5_2",
          {p("front_castle_dan_teapot_diag1_pregunta_5_2"),
           s("front_castle_dan_teapot_diag1_respuesta_5_2_b"), beat("keys", 5),
           p("front_castle_dan_teapot_diag1_respuesta_5_2_c"),
           s("front_castle_dan_teapot_diag1_respuesta_5_2_d"),
           p("front_castle_dan_teapot_diag1_respuesta_5_2_e"), beat("TalkAboutEverything05")},
          "5", "none", true);
  // Playing this row opens after_keys within the same visit, so about_key can be asked as soon as
  // the talk is back at "none".
  key.open_branches = {Dan_teapot_Dialog_tree::after_keys};
  Dialog_row about_key = row("front_castle_dan_teapot_diag1_pregunta_5_3",
                             {p("front_castle_dan_teapot_diag1_pregunta_5_3"),
                              s("front_castle_dan_teapot_diag1_respuesta_5_3_b"),
                              p("front_castle_dan_teapot_diag1_respuesta_5_3_c"),
                              s("front_castle_dan_teapot_diag1_respuesta_5_3_d")},
                             "none", "none", false);
  // The branch name ties the row to after_keys, so it stays hidden until the key row or
  // scene_start opens that branch. It isn't once-only and can be asked again.
  about_key.branch_name = Dan_teapot_Dialog_tree::after_keys;
  return {
      {start},
      {row("front_castle_dan_teapot_diag1_pregunta_1",
           {p("front_castle_dan_teapot_diag1_respuesta_1_a"),
            s("front_castle_dan_teapot_diag1_respuesta_1_b"), beat("TalkAboutEverything01")},
           "none", "none", true)},
      {row("front_castle_dan_teapot_diag1_pregunta_2",
           {p("front_castle_dan_teapot_diag1_respuesta_2_a"),
            s("front_castle_dan_teapot_diag1_respuesta_2_b"),
            p("front_castle_dan_teapot_diag1_respuesta_2_c"),
            s("front_castle_dan_teapot_diag1_respuesta_2_d"), beat("TalkAboutEverything02")},
           "none", "none", true)},
      {row("front_castle_dan_teapot_diag1_pregunta_3",
           {p("front_castle_dan_teapot_diag1_respuesta_3_a"),
            s("front_castle_dan_teapot_diag1_respuesta_3_b"),
            p("front_castle_dan_teapot_diag1_respuesta_3_c"),
            s("front_castle_dan_teapot_diag1_respuesta_3_d"),
            p("front_castle_dan_teapot_diag1_respuesta_3_e"),
            s("front_castle_dan_teapot_diag1_respuesta_3_f"), beat("TalkAboutEverything03")},
           "none", "none", true)},
      {row("front_castle_dan_teapot_diag1_pregunta_4",
           {p("front_castle_dan_teapot_diag1_respuesta_4_a"),
            s("front_castle_dan_teapot_diag1_respuesta_4_b"), beat("TalkAboutEverything04")},
           "none", "none", true)},
      {trapdoor},
      {row("front_castle_dan_teapot_diag1_pregunta_5_1",
           {p("front_castle_dan_teapot_diag1_pregunta_5_1"),
            s("front_castle_dan_teapot_diag1_respuesta_5_1_b"),
            p("front_castle_dan_teapot_diag1_respuesta_5_1_c"),
            s("front_castle_dan_teapot_diag1_respuesta_5_1_d")},
           "5", "5", true)},
      {key},
      {about_key},
      {row("front_castle_dan_teapot_diag1_pregunta_6",
           {p("front_castle_dan_teapot_diag1_pregunta_6"),
            s("front_castle_dan_teapot_diag1_respuesta_6_b")},
           "none", "exit", false)},
  };
}

}  // namespace

void Dan_teapot_Dialog_tree::describe(platform::ClassBuilder<Dan_teapot_Dialog_tree>&) {}

Dan_teapot_Dialog_tree::Dan_teapot_Dialog_tree() {
  // Set in the constructor, so the flag already holds when scene_start opens its branch.
  data.reset = false;
}

// The event tested is the title of the once-only trapdoor row. The branch is set before the base
// start, so the base class starts with it already open.
void Dan_teapot_Dialog_tree::scene_start() {
  // Played before (its title is recorded): the key question is back at once.
  if (root::get_event("front_castle_dan_teapot_diag1_pregunta_5")) set_branch(after_keys, true);
  data_dialog_tree::scene_start();
}

void Dan_teapot_Dialog_tree::create_tree() {
  // Only the rows are replaced. Assigning a fresh data object here would also discard the reset
  // flag set by the constructor.
  data.rows = teapot_rows();
  data_dialog_tree::create_tree();
}

MURKMOOR_REGISTER_COMPONENT(Dan_teapot_Dialog_tree)

}  // namespace game
