#pragma once
// The built-in recipe table, and what happens when a selected item meets a
// second one: both orders are tried, a fitting recipe gives its items (which
// replace the two used), sounds and speaks; a pair no recipe fits gets a refusal.
#include <string>
#include <vector>

#include "engine/interaction/item_combination.h"
#include "platform/core/ref.h"

namespace game {

class Inventory_bh;

class item_combination_manager {
 public:
  // Builds the whole table; `panel` is the inventory that owns this manager.
  explicit item_combination_manager(Inventory_bh* panel = nullptr);

  std::vector<item_combination> combinations;  // in table order
  std::vector<std::string> special_dialog;     // items with their own refusal lines
  std::vector<std::vector<std::string>> special_dialog_content;
  std::vector<std::string> negatives{"generic_no0", "generic_no1", "generic_no2", "generic_no3"};
  bool deselect_after_wrong_combination = false;

  void add_special_dialog(std::string id, std::vector<std::string> lines);

  // The selected item first, the tapped one second.
  void try_combination(const std::string& first, const std::string& second);
  // Tries one order; false when no recipe fits it.
  bool combine(const std::string& first, const std::string& second);
  std::vector<std::string> check_wrong_combination_special_dialog(const std::string& id) const;
  std::vector<std::string> choose_random_negative() const;
  void create_combination_monologue(const std::vector<std::string>& lines, bool deselect);
  static bool search_item(const std::string& item, const std::vector<std::string>& list);
  void grant_item(const item_combination& recipe);
  void play_comb_sound(const std::string& name);
  void remove_used_items(const std::string& first, const std::string& second);

 private:
  void build_table();
  Inventory_bh* panel() const;

  platform::Ref<Inventory_bh> panel_;
};

}  // namespace game
