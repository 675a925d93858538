/*
 * Holds the edits to one game's flags, items and play time. Edits to flags and items raise change
 * when they take effect, which is what the automatic save looks at; AddVariable and the save
 * stamps do not. Lookups are linear searches through lists kept in order of receipt.
 */
#include "engine/saves/Game.h"

#include <algorithm>
#include <limits>

#include "platform/run.h"
#include "platform/services/clock.h"

namespace game {

// A flag already present leaves change alone, so repeating an event does not cause a save.
void Game::add_event(std::string_view name) {
  if (get_event(name)) return;
  saved_events.emplace_back(name);
  change = true;
}

bool Game::get_event(std::string_view name) const {
  return std::find(saved_events.begin(), saved_events.end(), name) != saved_events.end();
}

void Game::remove_event(std::string_view name) {
  auto it = std::find(saved_events.begin(), saved_events.end(), name);
  if (it == saved_events.end()) return;
  saved_events.erase(it);
  change = true;
}

// q is not checked: a new entry with 0 or less is stored as it is.
void Game::add_item(std::string_view name, std::int32_t q) {
  if (Inventory_item* item = get_item(name)) {
    item->Add(q);
  } else {
    inventory.emplace_back(std::string(name), q);
  }
  change = true;
}

Inventory_item* Game::get_item(std::string_view name) {
  for (Inventory_item& item : inventory)
    if (item.name == name) return &item;
  return nullptr;
}

Inventory_item* Game::get_item(int n) {
  if (inventory.empty() || n < 0) return nullptr;
  // Clamps past the end: with three entries, n = 7 gives index 2.
  return &inventory[std::min<std::size_t>(static_cast<std::size_t>(n), inventory.size() - 1)];
}

void Game::remove_item(std::string_view name, std::int32_t q) {
  auto it = std::find_if(inventory.begin(), inventory.end(),
                         [&](const Inventory_item& i) { return i.name == name; });
  if (it == inventory.end()) return;
  it->Remove(q);
  // Taking more than is held removes the entry: 2 held less 5 is -3, which is below 1.
  if (it->quantity < 1) inventory.erase(it);
  change = true;
}

// "act" is found in "act2", and an empty name matches as soon as there is one variable.
bool Game::IsVariable(std::string_view name) const {
  return std::any_of(variables_.begin(), variables_.end(),
                     [&](const std::string& v) { return v.find(name) != std::string::npos; });
}

void Game::save_time_played(std::int32_t seconds) {
  // Summed in 64 bits, since an int32 addition could overflow before the clamp saw it.
  const std::int64_t sum = std::int64_t{time_played} + seconds;
  time_played = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void Game::save_date() {
  play_date = {platform::Run::current().clock().now_ticks(), date_time::kLocal};
}

}  // namespace game
