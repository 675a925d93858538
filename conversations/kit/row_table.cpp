#include "conversations/kit/row_table.h"

namespace game {

Dialog_row to_row(const row_spec& spec) {
  Dialog_row row;
  row.role = spec.role;
  row.title = spec.title;
  row.series = spec.series;
  row.first = spec.first;
  row.last = spec.last;
  for (const std::string& key : spec.then) {
    Dialog_row_line line;
    line.key = key;
    row.lines.push_back(line);
  }
  row.tree_level = spec.level;
  row.next_level = spec.next;
  row.branch_name = spec.branch;
  row.display_only_once = spec.once;
  row.event_name = spec.event;
  return row;
}

std::vector<Dialog_row> to_rows(const std::vector<row_spec>& specs) {
  std::vector<Dialog_row> rows;
  rows.reserve(specs.size());
  for (const row_spec& spec : specs) rows.push_back(to_row(spec));
  return rows;
}

row_spec as_starting(row_spec spec) {
  spec.role = row_role::starting;
  return spec;
}

row_spec as_secondary_start(row_spec spec) {
  spec.role = row_role::secondary_start;
  return spec;
}

}  // namespace game
