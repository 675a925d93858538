#pragma once
// What the soak counts as a lost item.
//
// The inventory changes only through root.add_item and root.remove_item, which
// the story hooks trace. After every frame the inventory must be the one of the
// frame before plus the traced changes; anything else came or went unseen, and a
// missing item is lost. Only a slot opened from the main menu (or a new game)
// brings a different inventory; the ledger starts again from it then.
//
// A traced removal is expected only
//  - while a director or a conversation tree is current: a scripted sequence or
//    a tree takes what its story says; or
//  - while an operation the runner started is open and names the item: the item
//    used on a hotspot; either item of a combination the recipe table fits; the
//    item examined; or, after a verb on a hotspot, the hotspot's own item (its
//    use may take back what it gives, as the pile of gold swaps its coins).
// An operation opens with the tap that starts it, whichever action made the tap
// (the runner classifies every tap by what the pointer router says it reaches,
// and by the item held), and closes once the game has been idle for a second.
// Every other removal is a loss: after a plain tap on the floor, a skip, the
// escape key, the options, a pause, a scene change, a save or a reload.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/interaction/item_combination_manager.h"

namespace game {
class Game;
}

namespace soak {

struct Operation {
  enum class Kind { use_item, combine, examine, verb, door, choose } kind = Kind::verb;
  std::vector<std::string> items;  // what it may take
  std::string words;               // "use rino_pic on evilcastle/rino", for the report
};

class ItemLedger {
 public:
  ItemLedger();

  // The current game's inventory is the expected one from here on.
  void rebase(const game::Game& game);
  void suspend() { active_ = false; }
  bool active() const { return active_; }

  // The operations a tap starts; `combine` only when a recipe fits the pair.
  void open(Operation op);
  Operation combination(const std::string& held, const std::string& tapped) const;
  // Once per frame: `idle` when the game waits for the player.
  void frame(bool idle, double now);
  bool any_open() const { return !open_.empty(); }

  // A traced change; `sequence` when a director or a tree is current.
  void traced(const std::string& name, int change, bool sequence);
  // After each frame: the inventory against what the traces say.
  void check(const game::Game& game);

  // The first loss found, in words.
  const std::optional<std::string>& loss() const { return loss_; }

 private:
  bool expected_removal(const std::string& name) const;

  bool active_ = false;
  std::map<std::string, int> expected_;
  std::vector<Operation> open_;
  double idle_since_ = -1;
  std::optional<std::string> loss_;
  game::item_combination_manager recipes_;
};

}  // namespace soak
