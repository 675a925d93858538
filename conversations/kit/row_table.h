#pragma once
// A tree's rows written one line each, in the column order of a tree's table:
// title, key series and its numbers, level, next level, branch, once-only,
// event, then the keys that follow the series.
#include <string>
#include <vector>

#include "engine/dialogue/Dialog_row.h"

namespace game {

struct row_spec {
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

Dialog_row to_row(const row_spec& spec);
std::vector<Dialog_row> to_rows(const std::vector<row_spec>& specs);

// The opening rows: `role` set on a copy.
row_spec as_starting(row_spec spec);
row_spec as_secondary_start(row_spec spec);

}  // namespace game
