// A cleaning scene change clears the scene-level state, and only that; the ways
// back to the main menu; the automatic save after the new scene's player.
#include <gtest/gtest.h>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root_scene_changes.h"
#include "engine/saves/saveload_bh.h"
#include "platform/services/files.h"
#include "scene_change_kit.h"

namespace game {
namespace {

// Stand-ins for the scene's components that the cleaning reaches.
class fake_speaker : public platform::Component, public Italkable {
 public:
  // The actor is keyed by its object's name, so the tests can tell speaker_old from speaker_new in
  // scene_actors.
  void on_create() override { root::state().scene_actors[object().name()] = this; }
  void talk(const std::string&, const std::string&) override {}
  void stop_talk() override {}
};

class fake_marker : public Hotspot_fade_in_and_out {
 public:
  // Registration waits for scene_start, which runs in a frame after creation. Until that frame
  // hotspot_list lacks this marker, which is why the tests step once before they count it.
  void scene_start() override { root::state().hotspot_list.emplace_back(this); }
  void show() override {}
  void hide() override {}
};

class fake_hotspot : public Interactable_object {
 public:
  void ResetMouseEnter() override {}
  void animate_use() override {}
};

class fake_director : public platform::Component, public Idirectable {
 public:
  void continue_script() override {}
};

// The inventory panel without its scene's panel objects.
class quiet_inventory : public Inventory_bh {
 public:
  void on_create() override {}
  void scene_start() override {}
};

// The player character's set-up asks for the automatic save.
class fake_player : public platform::Component {
 public:
  void on_create() override { root::try_auto_save(); }
};

}  // namespace
}  // namespace game

namespace {

using game::root;
using game::root_scene_changes;

// Fixture whose set-up leaves a scene in mid-play: registered actors and markers, a talking text,
// a playing voice, a director, a pending click target and saved progress. The tests then ask for a
// change and compare what was emptied with what stayed.
class SceneCleaning : public scenekit::SceneChangeTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it makes root, the sound manager, the overlay and the
    // registered scenes that fill_scene and the changes rely on.
    SceneChangeTest::SetUp();
    // A persistent inventory panel, so that it outlives the changes under test.
    platform::Object* inv = run().create_object("inventory");
    inv->set_persistent(true);
    inventory = inv->add_component<game::quiet_inventory>();
    // quiet_inventory does nothing on creation, so the fixture itself puts the panel into root's
    // state, where the scene change looks for it.
    root::state().inventory = inventory;
    fill_scene("old");
  }

  // The scene state a running scene has, its objects named with `tag`.
  void fill_scene(const std::string& tag) {
    // This object is not persistent, so the next load destroys it. The text, director, hotspot and
    // tree members point into the scene filled last and may be used only until that scene is
    // replaced.
    platform::Object* o = run().create_object("speaker_" + tag);
    o->add_component<game::fake_speaker>();
    o->add_component<game::fake_marker>();
    text = o->add_component<game::floating_text_manager>();
    // Talking with two conversation entries gives the cleaning both a flag and a list to reset.
    text->talking = true;
    text->conversation.resize(2);
    director = o->add_component<game::fake_director>();
    hotspot = o->add_component<game::fake_hotspot>();
    tree = o->add_component<game::Dialog_tree>();
    // One frame lets the marker's scene_start add it to hotspot_list, so the list holds one entry
    // before the change.
    frames(1);
    root_state().current_cutscene_director = director;
    root_state().buffered_interactable = hotspot;
    root_state().current_dialog_tree = tree;
    // The spawn point, the buffered dialogue and the dialogue tree are there to be left alone: a
    // cleaning that wiped too much would lose them.
    root_state().player_spawn = "door_" + tag;
    root_state().buffered_start_dialog = {"line_" + tag};
    // play_voice looks the clip up under the voice/ prefix, so the clip is registered with it and
    // played without it. It lasts a second, so the voice is still listed when a test asks for its
    // change straight away.
    clip("voice/k_" + tag, 1);
    game::music_manager::play_voice("k_" + tag);
    // The event and the item stand for progress across scenes, which a cleaning has to keep.
    root::add_event("seen_" + tag);
    root::add_item("key_" + tag, 1, false);
    inventory->delay_show_item_grab = 2;  // a flying icon was pending
  }

  game::root_state& root_state() { return root::state(); }

  game::quiet_inventory* inventory = nullptr;
  game::floating_text_manager* text = nullptr;
  game::fake_director* director = nullptr;
  game::fake_hotspot* hotspot = nullptr;
  game::Dialog_tree* tree = nullptr;
};

TEST_F(SceneCleaning, ACleaningChangeClearsTheSceneStateAtOnce) {
  // The second argument asks for cleaning and the third for a fade. Without a fade the load begins
  // inside this call, yet the old objects last until a later frame, so the pointers read below are
  // still valid.
  root_scene_changes::change_scene("tabern", true, false);
  // Cleared in the call, while the old scene's objects still exist.
  ASSERT_NE(run().find("speaker_old"), nullptr);
  EXPECT_TRUE(root_state().scene_actors.empty());
  EXPECT_TRUE(root_state().hotspot_list.empty());
  EXPECT_FALSE(root_state().current_cutscene_director);
  EXPECT_FALSE(root_state().buffered_interactable);
  EXPECT_FALSE(text->talking);
  EXPECT_TRUE(text->conversation.empty());
  EXPECT_TRUE(game::music_manager::state().voices.empty());
  EXPECT_FLOAT_EQ(inventory->delay_show_item_grab, 0.0f);
  EXPECT_EQ(run().scenes().loading(), true);  // the load started in the same call

  // Everything else stays.
  EXPECT_EQ(root_state().current_dialog_tree.get(), tree);
  EXPECT_EQ(root_state().player_spawn, "door_old");
  EXPECT_EQ(root_state().buffered_start_dialog, std::vector<std::string>{"line_old"});
  EXPECT_EQ(root_state().text_manager.get(), text);
  EXPECT_EQ(root_state().inventory.get(), inventory);
  EXPECT_TRUE(root::get_event("seen_old"));
  ASSERT_NE(root::get_item("key_old"), nullptr);
}

TEST_F(SceneCleaning, AChangeWithoutCleaningKeepsTheSceneStateButResetsTheInventoryIcon) {
  // With a fade and no cleaning, nothing has loaded when the call returns, so the checks see just
  // what the call itself touched.
  root_scene_changes::change_scene("tabern", false, true);
  EXPECT_EQ(root_state().scene_actors.size(), 1u);
  EXPECT_EQ(root_state().hotspot_list.size(), 1u);
  EXPECT_EQ(root_state().current_cutscene_director.get(), director);
  EXPECT_EQ(root_state().buffered_interactable.get(), hotspot);
  EXPECT_TRUE(text->talking);
  EXPECT_EQ(game::music_manager::state().voices.size(), 1u);
  // The pending 2 s set by fill_scene drops to 0 here too, so this reset does not depend on the
  // cleaning argument.
  EXPECT_FLOAT_EQ(inventory->delay_show_item_grab, 0.0f);
}

TEST_F(SceneCleaning, TheNewScenesSpeakersAndMarkersRegisterAfresh) {
  // The new scene has its own speaker and marker, so the lists are refilled by the same
  // registration that filled them for the old scene.
  run().scenes().register_scene("market", [](platform::Run& r) {
    platform::Object* o = r.create_object("speaker_new");
    o->add_component<game::fake_speaker>();
    o->add_component<game::fake_marker>();
  });
  root_scene_changes::change_scene("market", true, true);
  until([&] { return run().scenes().active_scene_name() == "market"; }, 20);
  // The scene name changes before the new marker's scene_start has run; one more frame lets it
  // register.
  frames(1);
  // A size of 1 shows two things at once: the old entry is gone and the new one was added after
  // the cleaning. Uncleared entries would make it 2.
  ASSERT_EQ(root_state().scene_actors.size(), 1u);
  EXPECT_TRUE(root_state().scene_actors.contains("speaker_new"));
  ASSERT_EQ(root_state().hotspot_list.size(), 1u);
  EXPECT_TRUE(root_state().hotspot_list[0]);
}

TEST_F(SceneCleaning, ExitGameSavesAndFinishGameDoesNot) {
  // The file name is read once, before the loop, and used both to delete the save and to look for
  // it.
  const std::string save_file = game::saveload_bh::state().filename;
  struct Case {
    const char* name;
    void (*leave)();
    bool saves;
    float hold;  // the black hold set for this change
  };
  // A hold of 0.25 is planted before each call. exit_game must replace it with 1, while after
  // finish_game it must still read 0.25.
  for (const Case& c : {Case{"exit_game", &root_scene_changes::exit_game, true, 1.0f},
                        Case{"finish_game", &root_scene_changes::finish_game, false, 0.25f}}) {
    SCOPED_TRACE(c.name);
    // Any save left from before is removed, so finding the file afterwards can be put down to this
    // call alone.
    run().files().remove(save_file);
    game::screen_fade_bh::state().time_to_change = 0.25f;
    c.leave();
    // No frame has run since the call, so the save must be written within it, before the menu
    // starts to load.
    EXPECT_EQ(run().files().exists(save_file), c.saves);
    EXPECT_EQ(root_state().player_spawn, "none");
    EXPECT_TRUE(root_state().scene_actors.empty());
    EXPECT_FLOAT_EQ(game::screen_fade_bh::state().time_to_change, c.hold);
    until([&] { return run().scenes().active_scene_name() == "main_menu"; }, 200);
    // The overlay must have cleared before the next case, because a faded change asked for during
    // a load is dropped.
    until([&] { return !fader->object().active_self(); }, 200);
    // Loading the menu destroyed the filled scene, so it is built again; otherwise the next case
    // would find scene_actors empty without any cleaning.
    fill_scene(c.name);
  }
}

TEST_F(SceneCleaning, TheAutomaticSaveFollowsTheNewScenesPlayerWithTheNewSceneName) {
  // SetUp has already registered a graveyard without a player. This builder must take its place,
  // since it is fake_player that asks for the save.
  run().scenes().register_scene("graveyard", [](platform::Run& r) {
    r.create_object("cid")->add_component<game::fake_player>();
  });
  const std::string save_file = game::saveload_bh::state().filename;
  root_state().current_cutscene_director = nullptr;  // a running sequence skips the save
  root_scene_changes::change_scene("graveyard", true, true);
  until([&] { return run().scenes().active_scene_name() == "graveyard"; }, 20);
  // The clock is read once the new scene is active, so the difference below measures the wait
  // between the player's set-up and the save.
  float set_up = run().time();
  until([&] { return run().files().exists(save_file); }, 20);
  // At 1/64 s a frame, 0.1 s is 6.4 frames, so the save falls on the 7th, at about 0.109 s. That
  // is within the one frame allowed.
  EXPECT_NEAR(run().time() - set_up, 0.1f, 1 / 64.0f);
  // The save must name the scene just entered; one written when the change was asked for would
  // still name the old scene.
  EXPECT_EQ(game::saveload_bh::get_currentGame().pantalla_actual, "graveyard");
  EXPECT_FALSE(game::saveload_bh::get_currentGame().change);
}

}  // namespace
