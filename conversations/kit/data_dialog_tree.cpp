/*
 * Runs a conversation from its tree_data. Rows and their build conditions are settled once in
 * create_tree, while branch rules and opening swaps are applied again at later moments. Starting a
 * choice either plays a checklist composed on the spot or goes to the base tree, noting any
 * hand-over, which is then given at the next branch check. The talking flag is borrowed from the
 * actor's animator for the length of the conversation.
 */
#include "conversations/kit/data_dialog_tree.h"

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"

namespace game {

Talk_item data_dialog_tree::line_of(const Dialog_row_line& line, Dialog_tree& tree) {
  switch (line.speaker) {
    case row_speaker::player:
      return Talk_item(root::state().player_script.get(), line.key, line.anim, line.skip_able,
                       line.time);
    case row_speaker::tree_actor:
      return Talk_item(tree.dialog_actor.get(), line.key, line.anim, line.skip_able, line.time);
    case row_speaker::by_key:
      break;
  }
  // A by_key line names no actor, leaving the speaker to be settled from the key.
  return Talk_item(line.key, line.anim, line.skip_able, line.time);
}

std::vector<Talk_item> data_dialog_tree::checklist_lines(const checklist& list, Dialog_tree& tree) {
  std::vector<Talk_item> lines;
  for (const Dialog_row_line& l : list.prefix) lines.push_back(line_of(l, tree));
  // The due entries are gathered first because the conjunction depends on how many there are: one
  // due entry gets none, while three play as first, second, conjunction, third.
  std::vector<Talk_item> due;
  for (const checklist_entry& e : list.entries)
    if (e.unless_event.empty() || !root::get_event(e.unless_event))
      due.push_back(line_of(e.line, tree));
  for (std::size_t i = 0; i < due.size(); ++i) {
    if (due.size() >= 2 && i + 1 == due.size()) lines.push_back(line_of(list.conjunction, tree));
    lines.push_back(due[i]);
  }
  for (const Dialog_row_line& l : list.suffix) lines.push_back(line_of(l, tree));
  return lines;
}

void data_dialog_tree::create_tree() {
  if (data.rules_at_build) apply_rules(*this, data.rules);
  std::vector<Dialog_row> rows;
  // A row whose conditions fail now is left out of this build; an event recorded later does not
  // bring it in, unlike a branch rule.
  for (const gated_row& g : data.rows)
    if (all_hold(g.build_if)) rows.push_back(g.row);
  build_rows(rows);
  apply_swaps(swap_moment::build);
}

void data_dialog_tree::apply_swaps(swap_moment moment) {
  // Swaps run in order, so when several hold for the same opening the last one wins.
  for (const starter_swap& swap : data.swaps) {
    if (swap.moment != moment || !all_hold(swap.when)) continue;
    item_ref item = build_row(swap.row);
    if (swap.row.role == row_role::secondary_start)
      secondary_start_dialog = item;
    else
      starting_dialog = item;
  }
}

void data_dialog_tree::start_conversation() {
  if (!data.talking_flag.name.empty() && dialog_actor && dialog_actor->body) {
    platform::Animator& body = *dialog_actor->body;
    // The old value is read only if the flag is not already ours. A second start without an end
    // would otherwise save the talking value and restore that.
    if (!flag_set_) flag_before_ = body.get_bool(data.talking_flag.name);
    body.set_bool(data.talking_flag.name, data.talking_flag.value);
    flag_set_ = true;
  }
  apply_swaps(swap_moment::start);
  Dialog_tree::start_conversation();
}

void data_dialog_tree::give_pending() {
  if (!pending_) return;
  // The hand-over is taken out and cleared before anything is given, so a call that comes back
  // here meanwhile finds nothing pending and cannot give it twice.
  const hand_over given = std::move(*pending_);
  pending_.reset();
  const hand_over* h = &given;
  if (h->item != "none") root::add_item(h->item, h->quantity, true);
  for (const std::string& gone : h->remove_items) root::remove_item(gone, 1);
  if (h->player_animation != "none")
    if (Game_Character* player = root::state().player_script.get())
      player->animate(h->player_animation);
}

void data_dialog_tree::check_branches_events() {
  // Giving comes first, so the rules and swaps below see the items already changed.
  give_pending();
  if (data.reset) Dialog_tree::check_branches_events();
  apply_rules(*this, data.rules);
  apply_swaps(swap_moment::check);
}

void data_dialog_tree::end_conversation() {
  if (flag_set_ && dialog_actor && dialog_actor->body)
    dialog_actor->body->set_bool(data.talking_flag.name, flag_before_);
  flag_set_ = false;
  Dialog_tree::end_conversation();
}

void data_dialog_tree::start_dialog(Dialog_item& _diag) {
  // A checklist title returns before the hand-overs are looked at, so it queues none. For other
  // titles, the last matching hand-over replaces earlier ones.
  for (const checklist& list : data.checklists) {
    if (list.title != _diag.title) continue;
    std::vector<Talk_item> lines = checklist_lines(list, *this);
    if (floating_text_manager* manager = root::state().text_manager.get())
      manager->set_conversation(lines, true);
    return;
  }
  for (const hand_over& h : data.hand_overs)
    if (h.title == _diag.title && all_hold(h.when)) pending_ = h;
  Dialog_tree::start_dialog(_diag);
}

MURKMOOR_REGISTER_COMPONENT(data_dialog_tree)

}  // namespace game
