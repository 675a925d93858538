#pragma once
// Short builders for the rows of a tree table: a choice or an opening playing a
// numbered series of keys ("bob_a_" 1 to 2), with the table's columns set by
// name, and single lines and beats for rows whose lines differ from the usual.
#include <string>
#include <utility>
#include <vector>

#include "conversations/kit/tree_data.h"
#include "engine/dialogue/Dialog_row.h"
#include "engine/dialogue/Dialog_tree.h"

namespace game::rows {

inline Dialog_row_line line(std::string key, std::string anim = "talk", bool skip_able = true,
                            float time = 5.0f, row_speaker speaker = row_speaker::by_key) {
  return {std::move(key), std::move(anim), skip_able, time, speaker};
}

// A line of the player character's, whatever its key names.
inline Dialog_row_line player_line(std::string key) {
  return line(std::move(key), "talk", true, 5.0f, row_speaker::player);
}

// A beat: no text, only an animation of the tree's own character.
inline Dialog_row_line beat(std::string anim, float time, bool skip_able = false) {
  return line("none", std::move(anim), skip_able, time, row_speaker::tree_actor);
}

// The keys stem+first .. stem+last as lines, with some of them changed.
inline std::vector<Dialog_row_line> series_lines(
    const std::string& stem, int first, int last,
    const std::vector<std::pair<int, Dialog_row_line>>& changed = {}) {
  std::vector<Dialog_row_line> out;
  for (int n = first; n <= last; ++n) {
    Dialog_row_line l = line(stem + std::to_string(n));
    for (const auto& [at, with] : changed)
      if (at == n) l = with;
    out.push_back(std::move(l));
  }
  return out;
}

class row {
 public:
  // Plays stem+first .. stem+last.
  row(std::string title, const std::string& stem, int first, int last) {
    r_.title = std::move(title);
    r_.series = stem;
    r_.first = first;
    r_.last = last;
  }
  // Plays the lines given.
  row(std::string title, std::vector<Dialog_row_line> lines) {
    r_.title = std::move(title);
    r_.lines = std::move(lines);
  }

  row& starting() { return role(row_role::starting); }
  row& secondary() { return role(row_role::secondary_start); }
  row& at(std::string level) {
    r_.tree_level = std::move(level);
    return *this;
  }
  row& to(std::string level) {
    r_.next_level = std::move(level);
    return *this;
  }
  row& exits() { return to("exit"); }
  row& branch(std::string name) {
    r_.branch_name = std::move(name);
    return *this;
  }
  row& once() {
    r_.display_only_once = true;
    return *this;
  }
  row& records(std::string event) {
    r_.event_name = std::move(event);
    return *this;
  }
  row& then(Dialog_row_line more) {
    r_.lines.push_back(std::move(more));
    return *this;
  }
  row& built_if(std::vector<tree_condition> conditions) {
    build_if_ = std::move(conditions);
    return *this;
  }

  operator Dialog_row() const { return r_; }
  operator gated_row() const { return {r_, build_if_}; }

 private:
  row& role(row_role r) {
    r_.role = r;
    return *this;
  }
  Dialog_row r_;
  std::vector<tree_condition> build_if_;
};

// A once-only second opening, once heard, is heard no more: the talk then
// opens with its choices (the engine plays a second opening every time).
inline void drop_spent_secondary(Dialog_tree& tree) {
  if (tree.secondary_start_dialog && tree.secondary_start_dialog->check_dialog_happend())
    tree.secondary_start_dialog = nullptr;
}

}  // namespace game::rows
