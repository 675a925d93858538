/*
 * Tests conditions against the events and items root holds at the moment of the call, and turns
 * the rules that pass into open or closed branches.
 */
#include "conversations/kit/tree_conditions.h"

#include "engine/dialogue/Dialog_tree.h"
#include "engine/root/root.h"

namespace game {

bool tree_condition::holds() const {
  switch (kind) {
    case condition_kind::event:
      return root::get_event(name);
    case condition_kind::no_event:
      return !root::get_event(name);
    case condition_kind::holds:
      return root::get_item(name) != nullptr;
    case condition_kind::not_holds:
      return root::get_item(name) == nullptr;
  }
  return false;
}

// An empty list holds, so a row or rule without conditions applies unconditionally.
bool all_hold(const std::vector<tree_condition>& conditions) {
  for (const tree_condition& c : conditions)
    if (!c.holds()) return false;
  return true;
}

// A rule whose conditions fail leaves its branch as it was; it does not set the opposite state.
void apply_rules(Dialog_tree& tree, const std::vector<branch_rule>& rules) {
  for (const branch_rule& rule : rules)
    if (all_hold(rule.all_of)) tree.set_branch(rule.branch, rule.open);
}

}  // namespace game
