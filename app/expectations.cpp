/*
 * Compares one expectation with the game as it is now and returns an empty string or a text on
 * what was found instead. Scene, event, item and input checks read the current state and can be
 * repeated. Line and save checks read the story record and move a position forward on success, so
 * their order in the play matters.
 */
#include "expectations.h"

#include <algorithm>
#include <vector>

#include "engine/saves/Game.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "game_state.h"
#include "platform/core/run.h"
#include "story_record.h"

namespace app {

namespace {

// The names of a list, the last ten when it is longer.
std::string listing(const std::vector<std::string>& names, const char* what, const char* none) {
  if (names.empty()) return none;
  // With 13 names, from is 3 and names[3] to names[12] are listed, after a count of all 13.
  const std::size_t from = names.size() > 10 ? names.size() - 10 : 0;
  std::string out = from ? std::to_string(names.size()) + " " + what + ", the last ten: "
                         : std::string(what) + ": ";
  for (std::size_t i = from; i < names.size(); ++i) out += (i > from ? ", " : "") + names[i];
  return out;
}

std::string held_listing(const game::Game& g) {
  std::vector<std::string> names;
  for (const game::Inventory_item& i : g.inventory)
    names.push_back(i.quantity == 1 ? i.name : i.name + " x" + std::to_string(i.quantity));
  return listing(names, "held", "nothing is held");
}

}  // namespace

Expectations::Expectations(platform::Run& run, const StoryRecord& record)
    : run_(run), record_(record) {}

std::string Expectations::check(const Expectation& e) {
  using K = Expectation::Kind;
  const game::Game& g = game::saveload_bh::get_currentGame();
  switch (e.kind) {
    case K::scene:
      // The name alone does not pass: while a load is under way the check fails even if the active
      // scene matches.
      if (run_.scenes().active_scene_name() == e.name && !run_.scenes().loading()) return {};
      return "the scene is " + scene_description(run_);
    case K::event:
    case K::no_event: {
      const bool recorded = g.get_event(e.name);
      // Passes for an event that is recorded and for a no_event that is not. Past this line,
      // recorded therefore means a failed no_event.
      if (recorded == (e.kind == K::event)) return {};
      if (recorded) return "'" + e.name + "' is recorded";
      return "'" + e.name + "' is not recorded (" +
             listing(g.saved_events, "recorded", "no event is recorded") + ")";
    }
    case K::item:
    case K::no_item: {
      auto it = std::find_if(g.inventory.begin(), g.inventory.end(),
                             [&](const game::Inventory_item& i) { return i.name == e.name; });
      if (e.kind == K::no_item) {
        if (it == g.inventory.end()) return {};
        return "'" + e.name + "' is held (" + std::to_string(it->quantity) + ")";
      }
      if (it == g.inventory.end()) return "'" + e.name + "' is not held (" + held_listing(g) + ")";
      // The count is exact, not a minimum: with 3 held, a count of 2 fails. Without a count,
      // holding the item is enough.
      if (e.count && it->quantity != *e.count)
        return std::to_string(it->quantity) + " of '" + e.name + "' are held, not " +
               std::to_string(*e.count);
      return {};
    }
    case K::line: {
      const auto& lines = record_.lines();
      // Starts behind the last match, so one spoken line cannot satisfy two expectations. With a,
      // b, a spoken, expecting a twice moves lines_seen_ to 1 and then 3; expecting b after that
      // fails and leaves it at 3.
      for (std::size_t i = lines_seen_; i < lines.size(); ++i)
        if (lines[i].key == e.name) {
          lines_seen_ = i + 1;
          return {};
        }
      std::vector<std::string> since;
      for (std::size_t i = lines_seen_; i < lines.size(); ++i) since.push_back(lines[i].key);
      const char* from =
          lines_seen_ ? " since the line the previous expect line found" : " in this play";
      return "'" + e.name + "' was not spoken" + from + " (" +
             listing(since, "spoken", "nothing was spoken") + ")";
    }
    case K::input_free:
      if (!game::root::Input_blocked()) return {};
      return blocked_reason(run_);
    case K::save: {
      const auto& saves = record_.saves();
      // count must hold a value here; parse_expect sets it for a save step. A slot saved twice can
      // meet two expectations, one for each save.
      for (std::size_t i = saves_seen_; i < saves.size(); ++i)
        if (saves[i].slot == *e.count) {
          saves_seen_ = i + 1;
          return {};
        }
      std::vector<std::string> since;
      for (std::size_t i = saves_seen_; i < saves.size(); ++i)
        since.push_back("slot " + std::to_string(saves[i].slot) + " in " + saves[i].scene);
      return "slot " + std::to_string(*e.count) + " was not saved" +
             (saves_seen_ ? " since the save the previous expect save found" : " in this play") +
             " (" + listing(since, "saves", "no save") + ")";
    }
  }
  return "an unknown expectation";
}

}  // namespace app
