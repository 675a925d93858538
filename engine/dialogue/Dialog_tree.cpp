/*
 * Runs a conversation as a loop between playing lines and offering choices. start_conversation
 * blocks input and starts the opening lines, or goes straight to continue_conversation when there
 * are none; that one filters items into current_items and shows them on the panel or as
 * world-space buttons. A pick comes back as an index into current_items, so the list must not
 * change while its menu is up. select_item then updates branches and level, removes the menu and
 * starts the chosen lines, and end_conversation gives input back.
 */
#include "engine/dialogue/Dialog_tree.h"

#include <algorithm>
#include <utility>

#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog.h"
#include "engine/dialogue/btn_dialog_bh.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"

namespace game {

void Dialog_tree::describe(platform::ClassBuilder<Dialog_tree>& c) {
  c.field("btn_item_prefab_override", &Dialog_tree::btn_item_prefab_override)
      .field("dialog_actor", &Dialog_tree::dialog_actor)
      .field("oldDialog", &Dialog_tree::oldDialog)
      .field("final_level", &Dialog_tree::final_level)
      .field("any_level", &Dialog_tree::any_level)
      .op("start_conversation", &Dialog_tree::start_conversation_call)
      .op("continue_conversation", &Dialog_tree::continue_conversation_call)
      .op("end_conversation", &Dialog_tree::end_conversation_call)
      .op("select_item", &Dialog_tree::select_item_call);
}

// The tree's own override wins over the shared template. With neither at hand the template stays
// as it was, and create_buttons tries again if it is still empty.
void Dialog_tree::resolve_button_template() {
  if (!btn_item_prefab_override.empty()) {
    btn_item_prefab = btn_item_prefab_override;
  } else if (Obj_repository* repo = root::state().Obj_repo.get()) {
    btn_item_prefab = repo->btn_dialog_item;
  }
}

void Dialog_tree::scene_start() {
  resolve_button_template();
  branches.push_back("none");
  create_tree();
  // Rows are written top to bottom but menus stack upward from the bottom. Built as A, B, C the
  // list becomes C, B, A: C is placed first at the bottom and A ends on top. Items appended after
  // this point are not reordered.
  std::reverse(items.begin(), items.end());
}

void Dialog_tree::start_conversation() {
  root::state().current_dialog_tree = this;
  root::set_Input_blocked(true);
  actual_level = "none";
  // The starting item moves the tree to its next level before its lines play. The secondary one
  // leaves the level at "none", whatever its own next level says.
  if (reproduce_starting_dialog()) {
    actual_level = starting_dialog->next_level;
    start_dialog(*starting_dialog);
  } else if (secondary_start_dialog) {
    start_dialog(*secondary_start_dialog);
  } else {
    continue_conversation();
  }
}

void Dialog_tree::continue_conversation() {
  check_branches_events();
  // Tested before the choices are gathered, so that any_level items are not offered once the final
  // level is reached.
  if (actual_level == final_level) {
    end_conversation();
    return;
  }
  set_current_items();
  if (current_items.empty()) {
    // Nothing to offer would leave the player stuck behind blocked input.
    run().log().error("Dialog_tree on " + object().path() + " offers nothing at level \"" +
                      actual_level + "\": the conversation ends");
    end_conversation();
    return;
  }
  create_UI();
}

// The base leaves only "none" open, the branch of choices without a condition. Branches opened by
// a pick last beyond this call only if an override opens them again, for which check_new_branches
// can serve.
void Dialog_tree::check_branches_events() {
  reset_branches();
  set_branch("none", true);
}

void Dialog_tree::end_conversation() {
  root::state().current_dialog_tree = nullptr;
  root::set_Input_blocked(false);
}

void Dialog_tree::create_tree() {
  // A placeholder tree for a tree component placed without its own choices.
  Game_Character* player = root::state().player_script.get();
  std::vector<Talk_item> lines{Talk_item(player, "Test question", "talk", true, 5)};
  // The question leads back to "none", the level where both choices are offered, so it can be
  // asked repeatedly; only the exit link reaches the final level.
  selected_item = std::make_shared<Dialog_item>("Test question", "none", "none", lines, "none");
  items.push_back(selected_item);
  lines = {Talk_item(player, "Goodbye", "talk", true, 5),
           Talk_item(dialog_actor.get(), "Goodbye", "talk", true, 5)};
  create_exit_link("Goodbye", lines);
}

void Dialog_tree::create_UI() {
  if (!oldDialog) {
    Dialog* panel = root::state().dialog.get();
    if (!panel) {
      run().log().error("Dialog_tree on " + object().path() + ": there is no choice panel");
      return;
    }
    panel->object().set_active(true);
    // A clicked line finds its tree through this reference and ignores the click while it is
    // empty.
    panel->dialogTree = this;
    panel->Init(current_items);
    return;
  }
  create_buttons();
}

void Dialog_tree::create_buttons() {
  if (btn_item_prefab.empty()) resolve_button_template();
  Inventory_bh* inventory = root::state().inventory.get();
  platform::Object* parent = inventory ? inventory->object().parent() : nullptr;
  if (!inventory)
    run().log().warning("Dialog_tree on " + object().path() +
                        ": no inventory panel, the choice buttons are placed at the root");
  platform::Camera* camera = platform::Camera::main(run());
  const float z = (camera ? camera->object().position().z : 0.0f) + 0.5f;
  // Running bottom edge of the next button. With texts 1 unit high at scale 1, the first button is
  // 1.7 high (0.2 padding and the 0.5 bottom margin), so the second starts at 1.7 and, being 1.2
  // high, puts the third at 2.9.
  y_offset = 0;
  for (std::size_t i = 0; i < current_items.size(); ++i) {
    platform::Object* made = run().scenes().instantiate(btn_item_prefab.path, parent);
    btn_dialog_bh* button = made ? made->get_component_in_children<btn_dialog_bh>(true) : nullptr;
    if (!button) {
      run().log().error("Dialog_tree on " + object().path() + ": the choice button template \"" +
                        btn_item_prefab.path + "\" gives no btn_dialog_bh");
      // Drops the unusable instance and stops; buttons already made stay listed in btn_items for
      // clear_UI.
      if (made) made->destroy();
      return;
    }
    _instance = button;
    // Init measures the text, so next_offset below is valid only after it. The loop index is what
    // the button later passes to select_item.
    button->Init(this, current_items[i]->Title(), static_cast<int>(i), y_offset);
    made->set_local_position({0, y_offset, z});
    made->set_local_scale({1, 1, 1});
    // On mobile every second button, counted from the bottom, gets a fainter background to set
    // neighbours apart.
    if (root::state().mobile && i % 2 == 1) button->change_back_alpha(0.8f);
    btn_items.push_back(button);
    y_offset = button->next_offset();
  }
}

void Dialog_tree::clear_UI() {
  if (!oldDialog) {
    if (Dialog* panel = root::state().dialog.get()) panel->Clear();
    return;
  }
  for (auto& button : btn_items)
    if (button) button->object().destroy();
  btn_items.clear();
}

void Dialog_tree::select_item(int _indx) {
  // With three choices offered, 0 to 2 are accepted; anything else leaves the menu and the tree's
  // state untouched.
  if (_indx < 0 || _indx >= static_cast<int>(current_items.size())) {
    run().log().error("Dialog_tree on " + object().path() + ": no offered choice " +
                      std::to_string(_indx));
    return;
  }
  selected_item = current_items[static_cast<std::size_t>(_indx)];
  // A second owner keeps the item alive while its lines start, even if a nested step refills
  // current_items or replaces selected_item.
  item_ref chosen = selected_item;
  set_branches(chosen->open_branches, true);
  set_branches(chosen->close_branches, false);
  // The level has to move before start_dialog, since a list that ends at once continues the
  // conversation from inside that call.
  actual_level = chosen->next_level;
  // The menu goes first: a list that ends at once (a choice without lines)
  // shows the next menu inside start_dialog, which must not be cleared.
  clear_UI();
  start_dialog(*chosen);
}

// The events are recorded before the lines are handed over, so a once-only choice counts as used
// from its start. An empty list is only warned about and still goes to the text manager.
void Dialog_tree::start_dialog(Dialog_item& _diag) {
  _diag.check_save_event();
  if (_diag.dialog_sequence.empty())
    run().log().warning("Dialog_tree on " + object().path() + ": the choice \"" + _diag.title +
                        "\" has no lines");
  if (floating_text_manager* manager = root::state().text_manager.get())
    manager->set_conversation(_diag.dialog_sequence, true);
}

// Keeps the order of items, which fixes both the bottom-to-top placement and the index of each
// choice. An item needs a matching level, an open branch and, if once-only, not to have been used.
void Dialog_tree::set_current_items() {
  current_items.clear();
  for (const item_ref& item : items) {
    const bool at_level = item->tree_level == actual_level || item->tree_level == any_level;
    if (at_level && !item->check_dialog_happend() && branch_open(item->branch_name))
      current_items.push_back(item);
  }
}

bool Dialog_tree::branch_open(const std::string& _name) const {
  return std::find(branches.begin(), branches.end(), _name) != branches.end();
}

// Opening an open branch or closing a closed one changes nothing.
void Dialog_tree::set_branch(const std::string& _name, bool _open) {
  auto it = std::find(branches.begin(), branches.end(), _name);
  if (_open) {
    if (it == branches.end()) branches.push_back(_name);
  } else if (it != branches.end()) {
    branches.erase(it);
  }
}

void Dialog_tree::set_branches(const std::vector<std::string>& _branches, bool _open) {
  for (const std::string& name : _branches) set_branch(name, _open);
}

// The link is offered at level "none" only; a tree that moves to other levels needs its own way to
// the final one.
void Dialog_tree::create_exit_link(const std::string& title, const std::vector<Talk_item>& _diags) {
  selected_item = std::make_shared<Dialog_item>(title, "none", final_level, _diags, "none");
  items.push_back(selected_item);
}

bool Dialog_tree::reproduce_starting_dialog() const {
  return starting_dialog && !starting_dialog->check_dialog_happend();
}

// Applies the lists of selected_item again. Before the first pick that is the last choice built,
// not one the player made.
void Dialog_tree::check_new_branches() {
  if (!selected_item) return;
  for (const std::string& name : selected_item->open_branches) branches.push_back(name);
  for (const std::string& name : selected_item->close_branches) {
    auto it = std::find(branches.begin(), branches.end(), name);
    if (it != branches.end()) branches.erase(it);
  }
}

// Speakers are looked up while the row is built, so dialog_actor and the player must be set by
// then. A by_key line passes no speaker and leaves that to Talk_item.
Dialog_tree::item_ref Dialog_tree::build_row(const Dialog_row& row) {
  auto speaker_of = [this](const Dialog_row_line& line) -> Talk_item {
    switch (line.speaker) {
      case row_speaker::player:
        return Talk_item(root::state().player_script.get(), line.key, line.anim, line.skip_able,
                         line.time);
      case row_speaker::tree_actor:
        return Talk_item(dialog_actor.get(), line.key, line.anim, line.skip_able, line.time);
      case row_speaker::by_key:
        break;
    }
    return Talk_item(line.key, line.anim, line.skip_able, line.time);
  };
  item_ref item;
  if (row.series.empty()) {
    std::vector<Talk_item> lines;
    for (const Dialog_row_line& line : row.lines) lines.push_back(speaker_of(line));
    item = std::make_shared<Dialog_item>(row.title, row.tree_level, row.next_level, lines,
                                         row.branch_name);
  } else {
    item = std::make_shared<Dialog_item>(row.title, row.first, row.last, row.tree_level,
                                         row.next_level, row.series, row.branch_name);
    // Extra lines come after the series: "a_" 1 to 2 with one line plays a_1, a_2, then that line.
    for (const Dialog_row_line& line : row.lines) item->dialog_sequence.push_back(speaker_of(line));
  }
  item->event_name = row.event_name;
  for (const std::string& b : row.open_branches) item->add_open_branch(b);
  for (const std::string& b : row.close_branches) item->add_close_branch(b);
  // Comes after construction because a "none" series changes the title: "t_" from 1 looks up the
  // event t_1.
  if (row.display_only_once) item->disapear_after_dialog();
  return item;
}

// Call it from create_tree, so that scene_start reverses the result. Of several starting or
// secondary rows the last one stays.
void Dialog_tree::build_rows(const std::vector<Dialog_row>& rows) {
  for (const Dialog_row& row : rows) {
    item_ref item = build_row(row);
    switch (row.role) {
      case row_role::choice:
        // Copied before the move below, which leaves item empty.
        selected_item = item;
        items.push_back(std::move(item));
        break;
      case row_role::starting:
        starting_dialog = std::move(item);
        break;
      case row_role::secondary_start:
        secondary_start_dialog = std::move(item);
        break;
    }
  }
}

MURKMOOR_REGISTER_COMPONENT(Dialog_tree)

}  // namespace game
