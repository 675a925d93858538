#pragma once
// How a hotspot answers items: lines per refused item, the first acceptable
// item of several, and a set of ingredients that completes once all are given.
#include <functional>
#include <string>
#include <vector>

namespace game {

class Interactable_object;

// Refused items with their own answer; an item in no row falls back to the
// hotspot's usual refusal.
struct refusal {
  std::vector<std::string> items;
  std::vector<std::string> lines;
  std::function<bool()> when{};  // empty: always
};

class refusal_table {
 public:
  refusal_table() = default;
  explicit refusal_table(std::vector<refusal> rows) : rows_(std::move(rows)) {}
  // The first row for the hotspot's last tried item whose condition holds, or null.
  const refusal* find(const std::string& item) const;
  // Speaks that row's lines; false when no row applies (the caller refuses as usual).
  bool answer(Interactable_object& hotspot) const;

 private:
  std::vector<refusal> rows_;
};

struct accepted_item {
  std::string name;
  int quantity = 1;
};

// Finds the first of `items` that is the selected item and held in its
// quantity, then walks to use it or to refuse: one reaction either way. The
// accepted item is removed when the hotspot says so. Returns its name, or ""
// when refused.
std::string accept_first(Interactable_object& hotspot, const std::vector<accepted_item>& items);

struct ingredient {
  std::string item;
  std::string event;  // recorded when the item is given
};

class ingredient_set {
 public:
  ingredient_set() = default;
  explicit ingredient_set(std::vector<ingredient> parts) : parts_(std::move(parts)) {}
  const ingredient* find(const std::string& item) const;
  // Records the item's event; false when it is not an ingredient or was given before.
  bool record(const std::string& item) const;
  bool given(const std::string& item) const;
  bool complete() const;
  std::vector<std::string> items() const;

 private:
  std::vector<ingredient> parts_;
};

}  // namespace game
