#pragma once
// One item recipe: the items that may come first and second, what it gives and
// how many of each, the lines said after it and its sound.
#include <string>
#include <vector>

namespace game {

struct item_combination {
  std::vector<std::string> first_item;
  std::vector<std::string> second_item;
  std::vector<std::string> result_item;
  std::vector<int> quantity_item;  // one per result, same order
  std::vector<std::string> combination_voice;
  std::string sfx_combination = "none";

  item_combination() = default;
  item_combination(std::vector<std::string> first, std::vector<std::string> second,
                   std::vector<std::string> results, std::vector<int> quantities,
                   std::vector<std::string> voice);
  item_combination(std::string first, std::string second, std::string result, int quantity,
                   std::vector<std::string> voice);

  void add_combination(std::string first, std::string second);
  void add_result(std::string item, int quantity);
  void add_result(const std::vector<std::string>& results, int quantity);
  void add_voice(std::vector<std::string> lines) { combination_voice = std::move(lines); }
  void add_voice(std::string line) { combination_voice = {std::move(line)}; }

  // The ordered pair (a, b) fits: a may come first and b second.
  bool fits(const std::string& a, const std::string& b) const;
};

}  // namespace game
