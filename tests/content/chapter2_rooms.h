#pragma once
// Chapter two played by taps in the shipped game: its own scenes (the crypt,
// the bedroom of the chapter's end, the lower graveyard, the title card) and
// the town and castle scenes with its templates included, so that its chain
// runs from scene to scene as a player takes it, from the chapter's start.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/saves/save_file.h"
#include "engine/scenes/screen_fade_bh.h"
#include "support/story_kit.h"

namespace chapter2rooms {

using strings = std::vector<std::string>;

inline strings series(const std::string& stem, int first, int last) {
  strings out;
  for (int n = first; n <= last; ++n) out.push_back(stem + std::to_string(n));
  return out;
}
inline strings operator+(strings a, const strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Chapter2Rooms : public testkit::StoryKitTest {
 protected:
  // Every test starts where the chapter does: the events of its start save.
  void SetUp() override {
    StoryKitTest::SetUp();
    record_save("chapter2.gd");
  }

  // Records the events of slot 0 of the chapter save `name` (content/saves).
  void record_save(const std::string& name) {
    const std::string save = std::string(MURKMOOR_SOURCE_DIR) + "/content/saves/" + name;
    std::ifstream in(save, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const game::DecodedSaves start = game::decode_save_list(bytes);
    ASSERT_TRUE(start.games) << save << ": " << start.error;
    for (const std::string& e : start.games->at(0).saved_events) game::root::add_event(e);
  }

  // Into `scene` at the spawn point `spawn`, without a fade.
  void go(const std::string& scene, const std::string& spawn) {
    g().player_spawn = spawn;
    game::root::change_scene(scene, true, false);
    ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == scene; }, 1200));
    frames(2);
  }
  std::string scene() { return run().scenes().active_scene_name(); }
  // Until the game waits for the player, however long its lines last, and
  // the screen has faded in.
  void idle(int max_frames = 60000) {
    until(
        [&] {
          game::screen_fade_bh* fader = g().screen_fader.get();
          return !run().scenes().loading() && (!fader || (!fader->fade && fader->_alpha < 0.05f));
        },
        max_frames);
    settle(max_frames);
  }

  // The title keys of the choices shown, once they show.
  strings shown() {
    strings out;
    if (!until([&] { return panel() && panel()->object().active_self(); }, 60000)) return out;
    game::Dialog_tree* tree = g().current_dialog_tree.get();
    for (auto& line : panel()->itemsObject) {
      if (!line || !tree || !line->object().active_self()) continue;
      const int i = line->itemIndex;
      if (i >= 0 && i < static_cast<int>(tree->current_items.size()))
        out.push_back(tree->current_items[static_cast<std::size_t>(i)]->title);
    }
    return out;
  }
  // Waits for the choices and taps the one with that title key.
  bool choose(const std::string& title) {
    if (!until([&] { return panel() && panel()->object().active_self(); }, 60000)) return false;
    game::Dialog_tree* tree = g().current_dialog_tree.get();
    for (auto& line : panel()->itemsObject) {
      if (!line || !tree) continue;
      const int i = line->itemIndex;
      if (i >= 0 && i < static_cast<int>(tree->current_items.size()) &&
          tree->current_items[static_cast<std::size_t>(i)]->title == title)
        return tap(line->object());
    }
    ADD_FAILURE() << "no choice " << title << " shown";
    return false;
  }
  // The item from the inventory on the hotspot, as a player does it.
  void use_on(const std::string& item, const std::string& hotspot) {
    open_inventory();
    ASSERT_TRUE(tap_slot(item));
    close_inventory();
    ASSERT_TRUE(tap(hotspot));
  }
  // Puts back the item a refusal left selected, by the panel's deselect button.
  void deselect() {
    if (!inventory()->has_item_selected()) return;
    ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory/deselect_item"));
    frames(2);
    EXPECT_FALSE(inventory()->has_item_selected());
  }
  void record(const strings& events) {
    for (const std::string& e : events) game::root::add_event(e);
  }
  // Whether these keys were voiced in this order (others may come between).
  bool heard_in_order(const strings& keys) const {
    std::size_t at = 0;
    for (const std::string& v : voiced)
      if (at < keys.size() && v == keys[at]) ++at;
    return at == keys.size();
  }
};

}  // namespace chapter2rooms
