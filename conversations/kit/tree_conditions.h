#pragma once
// Conditions on recorded events and held items, and branch rules made of them:
// "open (or close) branch B when all of these hold". Two rules opening the
// same branch make an "or", since opening an open branch changes nothing.
#include <string>
#include <vector>

namespace game {

class Dialog_tree;

enum class condition_kind { event, no_event, holds, not_holds };

struct tree_condition {
  condition_kind kind = condition_kind::event;
  std::string name;
  bool holds() const;
};

inline tree_condition on_event(std::string e) {
  return {condition_kind::event, std::move(e)};
}
inline tree_condition without_event(std::string e) {
  return {condition_kind::no_event, std::move(e)};
}
inline tree_condition holding(std::string i) {
  return {condition_kind::holds, std::move(i)};
}
inline tree_condition not_holding(std::string i) {
  return {condition_kind::not_holds, std::move(i)};
}

bool all_hold(const std::vector<tree_condition>& conditions);

struct branch_rule {
  bool open = true;
  std::string branch;
  std::vector<tree_condition> all_of;
};

inline branch_rule open_when(std::string branch, std::vector<tree_condition> all_of) {
  return {true, std::move(branch), std::move(all_of)};
}
inline branch_rule close_when(std::string branch, std::vector<tree_condition> all_of) {
  return {false, std::move(branch), std::move(all_of)};
}

// In order: a later rule may close what an earlier one opened.
void apply_rules(Dialog_tree& tree, const std::vector<branch_rule>& rules);

}  // namespace game
