#pragma once
// One choice of a conversation tree: its title key, the level where it is
// offered and the level it leads to, the branch that must be open, the
// branches it opens and closes, the event it records, whether it is offered
// only once, and the lines it plays.
#include <string>
#include <vector>

#include "engine/lines/Talk_item.h"

namespace game {

class Dialog_item {
 public:
  std::vector<std::string> close_branches;
  std::vector<std::string> open_branches;
  std::vector<Talk_item> dialog_sequence;
  std::string next_level;
  std::string tree_level;
  std::string event_name = "none";
  std::string title;
  std::string branch_name;
  bool display_only_once = false;
  bool has_been_displayed = false;

  // The lines are a copy of the given list.
  Dialog_item(std::string _title, std::string _tree_level, std::string _next_level,
              const std::vector<Talk_item>& _dialog_sequence, std::string _branch_name);
  // The lines are the keys base+_minindx .. base+_maxindx, the base being
  // `_dialog_sequence`, or the title when that is "none" (the title then
  // becomes the first line's key, so the choice shows its own first line).
  Dialog_item(std::string _title, int _minindx, int _maxindx, std::string _tree_level,
              std::string _next_level, const std::string& _dialog_sequence,
              std::string _branch_name);

  // The shown text of the choice.
  std::string Title() const;
  // Makes the item once-only; reads now whether its title event is recorded.
  void disapear_after_dialog();
  void add_open_branch(const std::string& _branch) { open_branches.push_back(_branch); }
  void add_close_branch(const std::string& _branch) { close_branches.push_back(_branch); }
  // Run when the item's lines start.
  void check_save_event();
  bool check_dialog_happend() const { return display_only_once && has_been_displayed; }
  static std::vector<Talk_item> create_talk_items(const std::string& title, int minindx,
                                                  int lastindx);
};

}  // namespace game
