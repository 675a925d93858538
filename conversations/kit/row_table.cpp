/*
 * Copies each entry field by field into an engine dialogue row, keeping list order. The two role
 * setters take their entry by value, so they can wrap an entry inside a list without touching the
 * original.
 */
#include "conversations/kit/row_table.h"

namespace game {

Dialog_row to_row(const row_entry& entry) {
  Dialog_row row;
  row.role = entry.role;
  row.title = entry.title;
  row.series = entry.series;
  row.first = entry.first;
  row.last = entry.last;
  // Only the key is set here; the line's animation, timing and speaker keep the defaults of
  // Dialog_row_line.
  for (const std::string& key : entry.then) {
    Dialog_row_line line;
    line.key = key;
    row.lines.push_back(line);
  }
  row.tree_level = entry.level;
  row.next_level = entry.next;
  row.branch_name = entry.branch;
  row.display_only_once = entry.once;
  row.event_name = entry.event;
  return row;
}

std::vector<Dialog_row> to_rows(const std::vector<row_entry>& entries) {
  std::vector<Dialog_row> rows;
  rows.reserve(entries.size());
  for (const row_entry& entry : entries) rows.push_back(to_row(entry));
  return rows;
}

row_entry as_starting(row_entry entry) {
  entry.role = row_role::starting;
  return entry;
}

row_entry as_secondary_start(row_entry entry) {
  entry.role = row_role::secondary_start;
  return entry;
}

}  // namespace game
