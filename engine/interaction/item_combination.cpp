/*
 * Recipes are kept as lists of allowed first items, allowed second items and results with their
 * quantities. The combination manager asks fits whether a recipe applies, then reads its results.
 */
#include "engine/interaction/item_combination.h"

#include <algorithm>
#include <utility>

namespace game {

item_combination::item_combination(std::vector<std::string> first, std::vector<std::string> second,
                                   std::vector<std::string> results, std::vector<int> quantities,
                                   std::vector<std::string> voice)
    : first_item(std::move(first)),
      second_item(std::move(second)),
      result_item(std::move(results)),
      quantity_item(std::move(quantities)),
      combination_voice(std::move(voice)) {}

// The braces make lists of one element each, so a quantity of 3 is stored as one entry of 3 and
// not as three entries.
item_combination::item_combination(std::string first, std::string second, std::string result,
                                   int quantity, std::vector<std::string> voice)
    : first_item{std::move(first)},
      second_item{std::move(second)},
      result_item{std::move(result)},
      quantity_item{quantity},
      combination_voice(std::move(voice)) {}

// The two lists are not tied together as pairs: after adding (a, b) and (c, d), the pair (a, d)
// fits as well. Pairs that must not mix need recipes of their own.
void item_combination::add_combination(std::string first, std::string second) {
  first_item.push_back(std::move(first));
  second_item.push_back(std::move(second));
}

// Both lists grow together, because grant_item gives nothing when their lengths differ.
void item_combination::add_result(std::string item, int quantity) {
  result_item.push_back(std::move(item));
  quantity_item.push_back(quantity);
}

void item_combination::add_result(const std::vector<std::string>& results, int quantity) {
  for (const std::string& r : results) add_result(r, quantity);
}

// Order matters here; the manager tries both orders itself.
bool item_combination::fits(const std::string& a, const std::string& b) const {
  return std::find(first_item.begin(), first_item.end(), a) != first_item.end() &&
         std::find(second_item.begin(), second_item.end(), b) != second_item.end();
}

}  // namespace game
