#pragma once
// A tree's rows written one line each, in the column order of a tree's table:
// title, key series and its numbers, level, next level, branch, once-only,
// event, then the keys that follow the series.
#include <string>
#include <vector>

#include "engine/dialogue/Dialog_row.h"

namespace game {

struct row_entry {
  std::string title;
  std::string series;  // the keys series+first .. series+last; "" for none
  int first = 1;
  int last = 0;
  std::string level = "none";
  std::string next = "none";
  std::string branch = "none";
  bool once = false;
  std::string event = "none";
  std::vector<std::string> then{};  // keys spoken after the series, in order
  row_role role = row_role::choice;
};

Dialog_row to_row(const row_entry& entry);
std::vector<Dialog_row> to_rows(const std::vector<row_entry>& entries);

// The opening rows: `role` set on a copy.
row_entry as_starting(row_entry entry);
row_entry as_secondary_start(row_entry entry);

}  // namespace game
