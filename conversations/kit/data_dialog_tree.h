#pragma once
// A conversation tree whose choices, openings, branch rules, reminder lists,
// hand-overs and talking flag are all data (a tree_data). Trees with a hook of
// their own derive from it and override what they need, calling these first.
#include <optional>
#include <string>
#include <vector>

#include "conversations/kit/tree_data.h"
#include "engine/dialogue/Dialog_tree.h"

namespace game {

class data_dialog_tree : public Dialog_tree {
  MURKMOOR_COMPONENT(data_dialog_tree, Dialog_tree)

 public:
  tree_data data;

  void create_tree() override;
  void start_conversation() override;
  void check_branches_events() override;
  void end_conversation() override;
  void start_dialog(Dialog_item& _diag) override;

  // The lines a checklist plays now.
  static std::vector<Talk_item> checklist_lines(const checklist& list, Dialog_tree& tree);
  static Talk_item line_of(const Dialog_row_line& line, Dialog_tree& tree);

 private:
  void apply_swaps(swap_moment moment);
  void give_pending();
  std::optional<hand_over> pending_;  // a copy: a hook may change the data meanwhile
  bool flag_set_ = false;
  bool flag_before_ = false;
};

}  // namespace game
