#pragma once
// Chapter two played by taps in the shipped game: its own scenes (the crypt,
// the bedroom of the chapter's end, the lower graveyard, the title card), the
// castle scenes with its templates included, and stand-ins of the town scenes
// made of its templates (tests/data/chapter2), so that its chain runs from
// scene to scene as a player takes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/characters/NodeGrid.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/scene_data/content_folder.h"
#include "platform/scene_data/scene_data.h"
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
  void SetUp() override {
    StoryKitTest::SetUp();
    for (const char* s :
         {"graveyard", "town_front_tabern", "tabern", "town_alley", "town_square", "mayor_office"})
      stand_in(s);
  }

  // The stand-in of `name`: its file under tests/data/chapter2 with the kit.
  void stand_in(const std::string& name) {
    std::vector<std::string> errors;
    std::shared_ptr<const platform::SceneData> room;
    {
      platform::Run checker;
      const std::string content = std::string(MURKMOOR_SOURCE_DIR) + "/content";
      platform::load_content(checker, content);
      // The chapter's templates the stand-ins include, checked as the loader does.
      platform::TemplateSet templates;
      for (const auto& e :
           std::filesystem::directory_iterator(content + "/resources/templates/chapter2")) {
        const std::string path = "templates/chapter2/" + e.path().stem().string();
        templates.add(
            path, platform::SceneData::read_file(
                      e.path(), path, platform::SceneData::Kind::template_tree, errors, &checker));
      }
      const std::string file = "chapter2/" + name + ".json";
      room = platform::SceneData::read_file(data_file(file), file, platform::SceneData::Kind::scene,
                                            errors, &checker, &templates);
    }
    ASSERT_TRUE(room) << ::testing::PrintToString(errors);
    run().scenes().register_scene(name, [room](platform::Run& r) {
      room->build(r);
      for (const char* path : {"templates/story_camera", "templates/game_ui", "templates/cid"})
        r.scenes().instantiate(path);
      platform::Object* cid = r.find("cid");
      r.find("Main Camera")->get_component<game::camera_movement>()->camera_target = cid;
      cid->get_component<game::Game_Character>()->PathFinder =
          r.find("floor")->get_component<game::NodeGrid>();
    });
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
