#pragma once
// One inventory entry of a saved game: the item id (also its text key) and how
// many are held.
#include <cstdint>
#include <string>
#include <utility>

namespace game {

struct Inventory_item {
  std::int32_t quantity = 0;
  std::string name;

  Inventory_item() = default;
  Inventory_item(std::string item_name, std::int32_t q) : quantity(q), name(std::move(item_name)) {}

  // Neither checks the result; the game removes an entry that falls below 1.
  void Add(std::int32_t q) { quantity += q; }
  void Remove(std::int32_t q) { quantity -= q; }

  friend bool operator==(const Inventory_item&, const Inventory_item&) = default;
};

}  // namespace game
