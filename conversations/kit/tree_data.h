#pragma once
// A conversation tree as data on top of its rows: which rows are built, which
// opening replaces another, the branch rules, lists of reminders read at play
// time, items handed over once a choice's lines end, and a flag on the tree
// character's body while the conversation lasts.
#include <string>
#include <vector>

#include "conversations/kit/tree_conditions.h"
#include "engine/dialogue/Dialog_row.h"

namespace game {

// A row built only when its conditions hold as the scene starts.
struct gated_row {
  Dialog_row row;
  std::vector<tree_condition> build_if{};
};

enum class swap_moment {
  build,  // as the tree is built
  start,  // each time the conversation starts
  check,  // at every branch check (after each line list)
};

// When the conditions hold, `row` becomes the opening of its role.
struct starter_swap {
  std::vector<tree_condition> when;
  Dialog_row row;
  swap_moment moment = swap_moment::build;
};

struct checklist_entry {
  Dialog_row_line line;
  std::string unless_event;  // left out once recorded
};

// The choice `title` plays, instead of its own lines: prefix, each entry still
// due, the conjunction before the last entry (only when two or more are due),
// suffix. Playing it records nothing.
struct checklist {
  std::string title;
  std::vector<Dialog_row_line> prefix;
  std::vector<checklist_entry> entries;
  Dialog_row_line conjunction;
  std::vector<Dialog_row_line> suffix{};
};

// Playing the choice `title` (when the conditions hold) gives `item` once its
// lines have ended: the player plays `player_animation` and `remove_items` go.
struct hand_over {
  std::string title;
  std::string item = "none";
  int quantity = 1;
  std::vector<tree_condition> when{};
  std::string player_animation = "none";
  std::vector<std::string> remove_items{};
};

struct body_flag {
  std::string name;  // empty: none
  bool value = true;
};

struct tree_data {
  std::vector<gated_row> rows;
  std::vector<starter_swap> swaps{};
  bool reset = true;  // the open branches start again from "none" at every check
  std::vector<branch_rule> rules{};
  bool rules_at_build = false;  // also run once before the rows are built
  std::vector<checklist> checklists{};
  std::vector<hand_over> hand_overs{};
  body_flag talking_flag{};
};

}  // namespace game
