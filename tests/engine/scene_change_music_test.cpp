// Each scene's music comes from the scene-music table when the scene has loaded.
#include <gtest/gtest.h>

#include "engine/root/root_scene_changes.h"
#include "scene_change_kit.h"
#include "support/test_names.h"

namespace {

using game::root_scene_changes;

// One row of the scene-music table as seen from outside: the scene name and the two root settings
// go in, the track and its looping come out.
struct MusicCase {
  const char* scene;
  bool act2;
  bool prevented;
  const char* music;  // playing afterwards; "music_other" was playing before
  // Title cards play once, so their rows expect false. Rows that keep music_other expect true, the
  // looping it was started with.
  bool loop;
};

class SceneMusic : public scenekit::SceneChangeTest,
                   public ::testing::WithParamInterface<MusicCase> {};

TEST_P(SceneMusic, TheTableChoosesByExactSceneName) {
  const MusicCase& c = GetParam();
  // A known track is playing first, so a scene that leaves the music alone can be told from one
  // that chooses a track.
  root_scene_changes::play_music("music_other", true);
  // This second puts the playing position above 0, which the last check uses to tell a kept track
  // from a fresh one.
  seconds(1);
  if (c.act2) game::root::add_event("act2");
  game::root::state().prevent_music_change = c.prevented;

  // The choice is made directly by name, with no load, so rows may use scenes that were never
  // registered, such as evilcastle.
  root_scene_changes::select_music(c.scene);

  // This stops the test when nothing is playing, since the next line reads through the pointer.
  ASSERT_NE(game::music_manager::Current_music(), nullptr);
  EXPECT_EQ(game::music_manager::Current_music()->name, c.music);
  EXPECT_TRUE(music()->is_playing());
  EXPECT_EQ(music()->loop(), c.loop);
  bool kept = std::string(c.music) == "music_other";
  // No frame runs after the choice, so a new track still stands at 0 while a kept one is about 1 s
  // in. This also catches a kept track that was started again.
  EXPECT_EQ(music()->time() > 0, kept);
}

// The rows include near misses: tabern_ending and Tabern both fall to the default theme, so
// neither a prefix nor a different case matches tabern. The act2 event changes the default theme
// but not a scene's own track: cid_hall moves to music_main_act2, while tabern keeps music_tabern.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneMusic,
    ::testing::Values(MusicCase{"part3_title", false, false, "music_title", false},
                      MusicCase{"part7_title", true, false, "music_title", false},
                      MusicCase{"cid_hall", false, false, "music_main", true},
                      MusicCase{"cid_hall", true, false, "music_main_act2", true},
                      MusicCase{"none", false, false, "music_main", true},
                      MusicCase{"none", true, false, "music_main_act2", true},
                      MusicCase{"tabern_ending", false, false, "music_main", true},
                      MusicCase{"Tabern", false, false, "music_main", true},
                      MusicCase{"tabern", true, false, "music_tabern", true},
                      MusicCase{"tabern", false, true, "music_other", true},
                      MusicCase{"none", false, true, "music_other", true},
                      MusicCase{"main_menu", false, false, "music_other", true},
                      MusicCase{"splash_copyright", false, false, "music_other", true},
                      MusicCase{"difficulty", false, false, "music_other", true},
                      MusicCase{"Intro_movie", false, false, "music_other", true},
                      MusicCase{"dialog_check", false, false, "music_other", true},
                      MusicCase{"arcade_ending", false, false, "music_other", true},
                      MusicCase{"evilcastle", false, false, "music_basement", true},
                      MusicCase{"cid_castle_front_blocked", false, false, "music_basement", true},
                      MusicCase{"basement_ending", false, false, "music_cript", true},
                      MusicCase{"graveyard", true, false, "music_cript", true},
                      MusicCase{"map_infra", false, false, "music_beach", true},
                      MusicCase{"dragon_contento", false, false, "music_tabern", true},
                      MusicCase{"map_town", false, false, "music_main_menu", true},
                      MusicCase{"vitro_ending", false, false, "music_intro", true}),
    [](const auto& info) {
      // Scenes such as cid_hall, none and tabern appear in several rows, and GoogleTest needs
      // unique names, so the settings are added as suffixes: none, none_act2, none_prevented.
      return testkit::test_name(std::string(info.param.scene) + (info.param.act2 ? "_act2" : "") +
                                (info.param.prevented ? "_prevented" : ""));
    });

class SceneMusicChanges : public scenekit::SceneChangeTest {};

TEST_F(SceneMusicChanges, AFadedChangeFromATitleCardPicksTheSecondActTheme) {
  root_scene_changes::change_scene("part3_title", false, true);
  until([&] { return run().scenes().active_scene_name() == "part3_title"; }, 20);
  // The music is chosen in the frame after the scene becomes active, so checking without this step
  // would be too early.
  frames(1);
  EXPECT_EQ(game::music_manager::Current_music()->name, "music_title");
  EXPECT_FALSE(music()->loop());

  // The event is added between the two changes, so the second theme shows that the table is read
  // anew for every change here.
  game::root::add_event("act2");
  // The overlay is still fading back in, but the load is over, so this change is accepted and not
  // dropped.
  root_scene_changes::change_scene("cid_hall", false, true);
  until([&] { return run().scenes().active_scene_name() == "cid_hall"; }, 20);
  frames(1);
  EXPECT_EQ(game::music_manager::Current_music()->name, "music_main_act2");
  // The title card left looping off; the next track has to switch it back on.
  EXPECT_TRUE(music()->loop());
}

TEST_F(SceneMusicChanges, AScenePlayingTheSameTrackKeepsItRunning) {
  root_scene_changes::change_scene("graveyard", false, false);
  // Without a fade, three frames are enough: the load starts, the scene becomes active in the
  // second and its music plays in the third.
  frames(3);
  ASSERT_EQ(game::music_manager::Current_music()->name, "music_cript");
  seconds(2);
  // SetUp does not register cript, so the test adds it. In the table it shares music_cript with
  // graveyard.
  add_scene("cript");
  root_scene_changes::change_scene("cript", false, true);
  until([&] { return !fader->object().active_self(); }, 40);
  EXPECT_EQ(run().scenes().active_scene_name(), "cript");
  // A restarted track would have played just for the fade back in, about a tenth of a second, so a
  // position above 2 s proves it ran on through the change.
  EXPECT_GT(music()->time(), 2.0f);
}

TEST_F(SceneMusicChanges, APreventedChangeKeepsAScriptsMusicIntoTheNextScene) {
  root_scene_changes::play_music("music_other", true);
  game::root::state().prevent_music_change = true;
  // Cleaning happens in the call and the music is chosen after the load, so music_other surviving
  // also shows that the cleaning leaves prevent_music_change set.
  root_scene_changes::change_scene("tabern", true, true);
  until([&] { return !fader->object().active_self(); }, 40);
  EXPECT_EQ(game::music_manager::Current_music()->name, "music_other");
  // The next scene's script clears the flag; the change after it chooses again.
  game::root::state().prevent_music_change = false;
  root_scene_changes::change_scene("graveyard", true, true);
  until([&] { return !fader->object().active_self(); }, 40);
  // With the flag down, the table is used again and music_other gives way to the scene's own
  // track.
  EXPECT_EQ(game::music_manager::Current_music()->name, "music_cript");
}

}  // namespace
