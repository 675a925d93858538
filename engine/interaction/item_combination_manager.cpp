/*
 * Tries two items against the recipe table and carries out what follows. A match grants the
 * results, plays its sound, uses up the items and tells the panel, and then the recipe's lines are
 * spoken. Without a match the player speaks a refusal, either one set for the selected item or a
 * random one. The recipe table is filled when the manager is constructed.
 */
#include "engine/interaction/item_combination_manager.h"

#include <algorithm>
#include <utility>

#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

item_combination_manager::item_combination_manager(Inventory_bh* panel) : panel_(panel) {
  build_table();
}

// Falls back to the current inventory when the manager's own panel is unset or gone; the result
// can still be null.
Inventory_bh* item_combination_manager::panel() const {
  if (Inventory_bh* own = panel_.get()) return own;
  return root::state().inventory.get();
}

// Ids and their lines share an index, so they are always added together.
void item_combination_manager::add_special_dialog(std::string id, std::vector<std::string> lines) {
  special_dialog.push_back(std::move(id));
  special_dialog_content.push_back(std::move(lines));
}

void item_combination_manager::try_combination(const std::string& first,
                                               const std::string& second) {
  // The second order is tried only if the first finds nothing, so one attempt never carries out
  // two recipes.
  if (combine(first, second) || combine(second, first)) return;
  // The special refusal belongs to the selected item.
  create_combination_monologue(check_wrong_combination_special_dialog(first),
                               deselect_after_wrong_combination);
}

bool item_combination_manager::combine(const std::string& first, const std::string& second) {
  // The first fitting recipe wins, so the order of the table decides between overlapping ones.
  auto recipe = std::find_if(combinations.begin(), combinations.end(),
                             [&](const item_combination& r) { return r.fits(first, second); });
  if (recipe == combinations.end()) return false;
  // A copy: what follows may reach code that reads the table.
  const item_combination r = *recipe;
  grant_item(r);
  if (r.sfx_combination != "none") play_comb_sound(r.sfx_combination);
  // A recipe without results uses up nothing: both items stay and only its sound and lines follow.
  // Otherwise the items are removed before the panel is told, because it recounts its pages then.
  if (!r.result_item.empty()) {
    remove_used_items(first, second);
    if (Inventory_bh* p = panel()) p->combination_succeded();
  }
  create_combination_monologue(r.combination_voice, deselect_after_wrong_combination);
  return true;
}

std::vector<std::string> item_combination_manager::check_wrong_combination_special_dialog(
    const std::string& id) const {
  for (std::size_t i = 0; i < special_dialog.size() && i < special_dialog_content.size(); ++i)
    if (special_dialog[i] == id) return special_dialog_content[i];
  return choose_random_negative();
}

std::vector<std::string> item_combination_manager::choose_random_negative() const {
  if (negatives.empty()) return {};
  int n = platform::Run::current().random().range(0, static_cast<int>(negatives.size()));
  // The number is used directly as an index, so it must stay below the size of the list.
  return {negatives[static_cast<std::size_t>(n)]};
}

// With no lines it returns before touching the selection, so a silent outcome leaves the item in
// hand.
void item_combination_manager::create_combination_monologue(const std::vector<std::string>& lines,
                                                            bool deselect) {
  if (lines.empty()) return;
  Inventory_bh* p = panel();
  if (deselect && p) p->deselect_item();
  root::create_player_monologe(lines, "none");
  // So that the open panel stays open when input comes back after the lines.
  if (p) p->examine_sleep_exeption();
}

bool item_combination_manager::search_item(const std::string& item,
                                           const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void item_combination_manager::grant_item(const item_combination& recipe) {
  // Results and quantities are read by the same index, so lists of unequal length grant nothing.
  if (recipe.result_item.size() != recipe.quantity_item.size()) return;
  for (std::size_t i = 0; i < recipe.result_item.size(); ++i)
    root::add_item(recipe.result_item[i], recipe.quantity_item[i], true);
}

// Five names stand for clips held by the scene's repository, and any other name goes to the music
// manager as it is. "key" plays sfx_key, for instance.
void item_combination_manager::play_comb_sound(const std::string& name) {
  Obj_repository* repo = root::state().Obj_repo.get();
  const platform::ClipRef* shared = nullptr;
  if (repo) {
    if (name == "chain")
      shared = &repo->sfx_chain;
    else if (name == "key")
      shared = &repo->sfx_key;
    else if (name == "bottle")
      shared = &repo->sfx_bottle;
    else if (name == "toy")
      shared = &repo->sfx_toy;
    else if (name == "fart")
      shared = &repo->sfx_fart;
  }
  if (shared) {
    music_manager::play_sound(*shared);
    return;
  }
  if (name == "chain" || name == "key" || name == "bottle" || name == "toy" || name == "fart")
    return;  // a shared sound of a scene without its assets
  music_manager::play_sound(name);
}

// One of each is taken, whichever order matched. If both names were equal, two of that item would
// go.
void item_combination_manager::remove_used_items(const std::string& first,
                                                 const std::string& second) {
  root::remove_item(second, 1);
  root::remove_item(first, 1);
}

}  // namespace game
