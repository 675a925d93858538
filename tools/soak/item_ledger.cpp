/*
 * Keeps the inventory that the traced changes predict and reports the first removal or shortfall
 * it cannot explain. rebase() starts the account, open() records what a tap may take, traced()
 * applies each change and check() compares the result with the game. A change must be traced
 * before the check that follows it, or it looks like an item gone unseen. The first loss stays,
 * even through a later rebase().
 */
#include "tools/soak/item_ledger.h"

#include <algorithm>

#include "engine/saves/Game.h"

namespace soak {

namespace {

// The game counts as idle this long before the operations close.
constexpr double kQuiet = 1.0;

std::string held_text(const std::map<std::string, int>& items) {
  if (items.empty()) return "nothing";
  std::string out;
  for (const auto& [name, q] : items)
    out += (out.empty() ? "" : ", ") + name + " x" + std::to_string(q);
  return out;
}

// Stacks of one name are summed, so 2 and 3 give 5. Empty stacks are left out, as expected_ holds
// no zero entries either and the two maps are compared whole.
std::map<std::string, int> inventory_of(const game::Game& game) {
  std::map<std::string, int> out;
  for (const game::Inventory_item& i : game.inventory)
    if (i.quantity > 0) out[i.name] += i.quantity;
  return out;
}

}  // namespace

ItemLedger::ItemLedger() : recipes_(nullptr) {}

void ItemLedger::rebase(const game::Game& game) {
  expected_ = inventory_of(game);
  open_.clear();
  idle_since_ = -1;
  active_ = true;
}

void ItemLedger::open(Operation op) {
  open_.push_back(std::move(op));
  // Restarts the quiet second, so an operation opened during an idle stretch is not closed by idle
  // time from before it.
  idle_since_ = -1;
}

Operation ItemLedger::combination(const std::string& held, const std::string& tapped) const {
  Operation op;
  op.kind = Operation::Kind::combine;
  op.words = "combine " + held + " with " + tapped;
  // A pair fits in either order. Without a matching recipe the operation keeps no items and so
  // excuses no removal.
  for (const game::item_combination& r : recipes_.combinations)
    if (!r.result_item.empty() && (r.fits(held, tapped) || r.fits(tapped, held))) {
      op.items = {held, tapped};
      break;
    }
  return op;
}

void ItemLedger::frame(bool idle, double now) {
  if (!idle) {
    idle_since_ = -1;
    return;
  }
  if (idle_since_ < 0) idle_since_ = now;
  // The tiny addend absorbs rounding in summed frame times, so a stretch that falls a hair short
  // of one second still closes the operations.
  if (now - idle_since_ + 1e-9 >= kQuiet) open_.clear();
}

bool ItemLedger::expected_removal(const std::string& name) const {
  for (const Operation& op : open_)
    if (std::find(op.items.begin(), op.items.end(), name) != op.items.end()) return true;
  return false;
}

void ItemLedger::traced(const std::string& name, int change, bool sequence) {
  if (!active_) return;
  // Looked up with count first, because indexing alone would insert a zero entry.
  const int before = expected_.count(name) ? expected_[name] : 0;
  const int after = before + change;
  if (after > 0)
    expected_[name] = after;
  else
    expected_.erase(name);
  // The expected count is already updated, so an unexplained removal is reported here once and not
  // again by check(). Taking an item the ledger held none of is no loss.
  if (change >= 0 || loss_ || before <= 0) return;
  if (sequence || expected_removal(name)) return;
  std::string open;
  for (const Operation& op : open_) open += (open.empty() ? "" : "; ") + op.words;
  loss_ = std::to_string(-change) + " of '" + name +
          "' removed with no director or tree current and no open operation naming it (open: " +
          (open.empty() ? "none" : open) + ")";
}

void ItemLedger::check(const game::Game& game) {
  if (!active_ || loss_) return;
  std::map<std::string, int> now = inventory_of(game);
  if (now == expected_) return;
  for (const auto& [name, q] : expected_) {
    auto it = now.find(name);
    const int held = it == now.end() ? 0 : it->second;
    if (held < q) {
      loss_ = std::to_string(q - held) + " of '" + name +
              "' went out of the inventory with no trace (expected " + held_text(expected_) +
              "; held " + held_text(now) + ")";
      return;
    }
  }
  // Only gains that no hook told of: not a loss, but the record must follow them.
  expected_ = now;
}

}  // namespace soak
