/*
 * Starts castle cases from a newly made saved game and plays them through taps. The gestures stop
 * at the first tap that fails and return false; act then waits for the game to settle, while
 * use_item returns right after its last tap.
 */
#include "support/castle_kit.h"

#include "engine/root/root.h"
#include "engine/saves/Game.h"
#include "engine/saves/saveload_bh.h"
#include "platform/audio/audio_system.h"

namespace testkit {

void CastleTest::new_game() {
  game::saveload_bh::get_currentGame() = game::Game();
}

void CastleTest::enter(const std::string& name, const std::vector<std::string>& events,
                       const std::vector<std::string>& items) {
  new_game();
  enter_scene(name, events, items);
  // A scene that starts its own sequence is left running, so the case can follow it from the
  // beginning.
  if (!g().current_cutscene_director) settle();
}

bool CastleTest::use_item(const std::string& item, std::string_view target) {
  open_inventory();
  const std::string selected = inventory()->Item_selected();
  // Another item in hand is put back first, by a tap on its own slot.
  if (selected != item && selected != "none" && !tap_slot(selected)) return false;
  // No tap when the item is already in hand, since a tap on its own slot would put it back.
  if (inventory()->Item_selected() != item && !tap_slot(item)) return false;
  close_inventory();
  return tap(target);
}

bool CastleTest::put_back() {
  return tap("game_ui/inventory_anchor/inventory/deselect_item");
}

bool CastleTest::act(std::string_view target, const std::string& verb) {
  if (!this->verb(target, verb)) return false;
  settle();
  return true;
}

void CastleTest::voice(const std::string& key, float seconds) {
  run().audio().register_clip("voice/" + key, seconds);
}

bool CastleTest::has_event(const std::string& e) const {
  return game::root::get_event(e);
}

std::vector<std::string> CastleTest::voiced_since(std::size_t from) const {
  if (from >= voiced.size()) return {};
  return {voiced.begin() + static_cast<long>(from), voiced.end()};
}

}  // namespace testkit
