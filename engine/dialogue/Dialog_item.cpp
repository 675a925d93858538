/*
 * Builds a choice from ready-made lines or a numbered run of keys, and ties its once-only state to
 * recorded events. The title serves both as the key of the shown text and as the event name, so it
 * must be final before disapear_after_dialog reads it.
 */
#include "engine/dialogue/Dialog_item.h"

#include <utility>

#include "engine/root/root.h"

namespace game {

Dialog_item::Dialog_item(std::string _title, std::string _tree_level, std::string _next_level,
                         const std::vector<Talk_item>& _dialog_sequence, std::string _branch_name)
    : dialog_sequence(_dialog_sequence),
      next_level(std::move(_next_level)),
      tree_level(std::move(_tree_level)),
      title(std::move(_title)),
      branch_name(std::move(_branch_name)) {}

Dialog_item::Dialog_item(std::string _title, int _minindx, int _maxindx, std::string _tree_level,
                         std::string _next_level, const std::string& _dialog_sequence,
                         std::string _branch_name)
    : next_level(std::move(_next_level)),
      tree_level(std::move(_tree_level)),
      title(std::move(_title)),
      branch_name(std::move(_branch_name)) {
  const bool own_lines = _dialog_sequence == "none";
  // Runs before the title gets its number: "t_" with 1 to 3 has to give t_1, t_2, t_3, not t_11,
  // t_12, t_13.
  dialog_sequence = create_talk_items(own_lines ? title : _dialog_sequence, _minindx, _maxindx);
  if (own_lines) title += std::to_string(_minindx);
}

std::vector<Talk_item> Dialog_item::create_talk_items(const std::string& title, int minindx,
                                                      int lastindx) {
  std::vector<Talk_item> lines;
  // Both ends are included; a last index below the first gives no lines.
  for (int i = minindx; i <= lastindx; ++i)
    lines.emplace_back(title + std::to_string(i), "talk", true, Talk_item::time_deff);
  return lines;
}

std::string Dialog_item::Title() const {
  return root::get_localized_text(title);
}

void Dialog_item::disapear_after_dialog() {
  display_only_once = true;
  has_been_displayed = root::get_event(title);
}

void Dialog_item::check_save_event() {
  if (display_only_once) {
    has_been_displayed = true;
    root::add_event(title);
  }
  // "none" stands for no event, so it is not recorded.
  if (event_name != "none") root::add_event(event_name);
}

}  // namespace game
