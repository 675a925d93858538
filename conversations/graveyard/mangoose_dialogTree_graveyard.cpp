/*
 * Fills the mongoose's rows and branch rules, then lets the data tree build them and adds two
 * silent beats to the finished pier story. Recorded events decide which of his later topics is
 * open. Two of those topics lead to the level where the tree stops advancing itself and messages
 * its own object instead. The spear animation is switched off before the conversation starts and
 * back on as it ends.
 */
#include "conversations/graveyard/mangoose_dialogTree_graveyard.h"

#include "engine/lines/talkable_actor_default_bh.h"
#include "platform/animation/animator.h"

namespace game {

void mangoose_dialogTree_graveyard::describe(
    platform::ClassBuilder<mangoose_dialogTree_graveyard>& c) {
  // The rows' next_level and the test in continue_conversation both read this field, so a changed
  // value must be in place before create_tree copies it into the rows.
  c.field("level_movie", &mangoose_dialogTree_graveyard::level_movie);
}

void mangoose_dialogTree_graveyard::spear(bool animate) {
  if (dialog_actor && dialog_actor->body) dialog_actor->body->set_bool("animate_spear", animate);
}

void mangoose_dialogTree_graveyard::scene_start() {
  if (talkable_actor_default_bh* speaker = dialog_actor.get()) {
    // These are appended, so animations already in the speaker's list stay, and they are in place
    // before the base scene_start runs.
    speaker->auto_talk_animations.push_back("stand_look_camera");
    speaker->auto_talk_animations.push_back("normal_look");
  }
  data_dialog_tree::scene_start();
}

void mangoose_dialogTree_graveyard::start_conversation() {
  spear(false);
  data_dialog_tree::start_conversation();
}

void mangoose_dialogTree_graveyard::end_conversation() {
  spear(true);
  data_dialog_tree::end_conversation();
}

void mangoose_dialogTree_graveyard::continue_conversation() {
  // Both the h row and the hshort row lead here. Returning without the base call keeps the tree
  // from moving on or closing while the patrol runs.
  if (actual_level == level_movie) {
    // The patrol takes over and finishes the conversation.
    object().send_message("start_movie_walking");
    return;
  }
  data_dialog_tree::continue_conversation();
}

void mangoose_dialogTree_graveyard::create_tree() {
  const std::string s = "diag_monggrav_";
  auto beat = [&](const char* anim) { return Talk_item(s + "h_3", anim, true, 0.1f); };
  // Once "pierap" is recorded, exactly one of f, g, h and hshort has its conditions met. Without
  // "cidfootprints" it is f, then g after f_1 is recorded; with "cidfootprints" it is h, then
  // hshort after h_1. The row for b records "pierap", so none of the four opens before that event.
  data.rules = {
      open_when("cidwalkeyknow", {on_event("cidwalkeyknow")}),
      open_when("hshort", {on_event("pierap"), on_event("cidfootprints"), on_event(s + "h_1")}),
      open_when("h", {on_event("pierap"), on_event("cidfootprints"), without_event(s + "h_1")}),
      open_when("g", {on_event("pierap"), without_event("cidfootprints"), on_event(s + "f_1")}),
      open_when("f",
                {on_event("pierap"), without_event("cidfootprints"), without_event(s + "f_1")}),
  };
  Dialog_row patrol{.title = s + "h_1",
                    .next_level = level_movie,
                    .branch_name = "h",
                    .display_only_once = true,
                    .open_branches = {"hshort"},
                    .close_branches = {"h"}};
  // The five lines are listed singly because the second and third need settings of their own;
  // indices 1 and 2 below are h_2 and h_3, so the loop has to run first.
  for (const char* n : {"1", "2", "3", "4", "5"}) patrol.lines.push_back({.key = s + "h_" + n});
  patrol.lines[1].anim = "stand_look_camera";
  patrol.lines[2] = {.key = s + "h_3", .anim = "looks_left", .time = 1.5f};
  data.rows = {
      {{.role = row_role::starting,
        .title = s + "intro_1",
        .series = s + "intro_",
        .last = 4,
        .display_only_once = true}},
      {{.role = row_role::secondary_start,
        .title = s + "introb_1",
        .series = s + "introb_",
        .last = 2}},
      {{.title = s + "a_1", .series = s + "a_", .last = 10}},
      {{.title = s + "b_1", .series = s + "b_", .last = 21, .event_name = "pierap"}},
      {{.title = s + "c_1",
        .series = s + "c_",
        .last = 4,
        .event_name = "cidwalkeyknow",
        .open_branches = {"cidwalkeyknow"}}},
      {{.title = s + "d_1", .series = s + "d_", .last = 4}},
      {{.title = s + "e_1", .series = s + "e_", .last = 5, .branch_name = "cidwalkeyknow"}},
      {{.title = s + "f_1",
        .series = s + "f_",
        .last = 11,
        .branch_name = "f",
        .display_only_once = true,
        .open_branches = {"g"},
        .close_branches = {"f"}}},
      {{.title = s + "g_1", .series = s + "g_", .last = 4, .branch_name = "g"}},
      {patrol},
      {{.title = s + "hshort_1",
        .series = s + "hshort_",
        .last = 2,
        .next_level = level_movie,
        .branch_name = "hshort"}},
      {{.title = s + "exit_1", .series = s + "exit_", .last = 2, .next_level = "exit"}},
  };
  data_dialog_tree::create_tree();
  // Two wordless looks in his story of the pier: after its first line and after
  // its fourth (the second counted with the first in place).
  for (const item_ref& item : items) {
    // The lines exist only after the base has built the items. The first insert gives f_1, beat,
    // f_2, f_3, f_4, f_5, so position 5 is now just before f_5. Reordering the inserts or
    // shortening the series moves the second look.
    if (item->title != s + "f_1") continue;
    auto& lines = item->dialog_sequence;
    lines.insert(lines.begin() + 1, beat("looks_left"));
    lines.insert(lines.begin() + 5, beat("looks_right"));
  }
}

MURKMOOR_REGISTER_COMPONENT(mangoose_dialogTree_graveyard)

}  // namespace game
