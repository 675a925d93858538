/*
 * Matches the item tried on a hotspot against small tables, to speak a refusal, to accept one of
 * several candidates or to track a set of parts. The tables store no progress: which parts were
 * given is read from the root's recorded events, so two sets naming the same event share it.
 */
#include "scene_objects/kit/item_answers.h"

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"

namespace game {

const refusal* refusal_table::find(const std::string& item) const {
  for (const refusal& row : rows_) {
    bool named = false;
    for (const std::string& name : row.items) named = named || name == item;
    // A row whose condition fails does not end the search, so a conditional row can stand before a
    // general one for the same item.
    if (named && (!row.when || row.when())) return &row;
  }
  return nullptr;
}

bool refusal_table::answer(Interactable_object& hotspot) const {
  const refusal* row = find(hotspot.last_string_item_combine);
  if (!row) return false;
  hotspot.create_player_monologe(row->lines);
  return true;
}

std::string accept_first(Interactable_object& hotspot, const std::vector<accepted_item>& items) {
  Game_Character* acting = hotspot.current_user.get();
  for (const accepted_item& candidate : items) {
    if (!hotspot.check_item_selected_vs_string(candidate.name)) continue;
    Inventory_item* held = root::get_item(candidate.name);
    // Being selected is not enough: with 2 held and 3 wanted the candidate is skipped, and a later
    // entry for the same item wanting 2 can still match.
    if (!held || held->quantity < candidate.quantity) continue;
    // Without a current user only the walk is left out; the item is still removed and returned.
    if (acting) acting->check_walk_to_use_item(&hotspot);
    if (hotspot.remove_combine_item) root::remove_item(candidate.name, candidate.quantity);
    return candidate.name;
  }
  if (acting) acting->check_walk_to_dont_use_item(&hotspot);
  return "";
}

const ingredient* ingredient_set::find(const std::string& item) const {
  for (const ingredient& part : parts_)
    if (part.item == item) return &part;
  return nullptr;
}

bool ingredient_set::record(const std::string& item) const {
  const ingredient* part = find(item);
  // Looking the event up first means a second giving records nothing and returns false.
  if (!part || root::get_event(part->event)) return false;
  root::add_event(part->event);
  return true;
}

bool ingredient_set::given(const std::string& item) const {
  const ingredient* part = find(item);
  return part && root::get_event(part->event);
}

bool ingredient_set::complete() const {
  for (const ingredient& part : parts_)
    if (!root::get_event(part.event)) return false;
  // An empty set would pass the loop, so it is ruled out here.
  return !parts_.empty();
}

std::vector<std::string> ingredient_set::items() const {
  std::vector<std::string> out;
  for (const ingredient& part : parts_) out.push_back(part.item);
  return out;
}

}  // namespace game
