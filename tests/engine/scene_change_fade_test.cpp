// Scene changes seen frame by frame at 1/64 s: the overlay fades to black,
// holds, the scene loads, its music starts and the overlay fades back in.
#include <gtest/gtest.h>

#include "engine/root/root_scene_changes.h"
#include "scene_change_kit.h"

namespace {

using game::root_scene_changes;
using Shot = scenekit::SceneChangeTest::Shot;

class SceneChangeFade : public scenekit::SceneChangeTest {};

TEST_F(SceneChangeFade, AFadedChangeFrameByFrame) {
  root_scene_changes::change_scene("tabern", false, true);
  // Before the first frame the overlay already swallows taps.
  EXPECT_TRUE(fader->object().active_self());
  EXPECT_TRUE(collider->enabled());

  const std::vector<Shot> expected = {
      {0.15625f, true, "", "", false, false},  // 10 alpha a second at factor 1
      {0.3125f, true, "", "", false, false},
      {0.46875f, true, "", "", false, false},
      {0.625f, true, "", "", false, false},
      {0.78125f, true, "", "", false, false},
      {0.9375f, true, "", "", false, false},
      {1.0f, true, "", "", true, false},        // black: no hold set, the load starts now
      {1.0f, true, "tabern", "", true, false},  // loaded, activated at the frame's end
      {1.0f, false, "tabern", "music_tabern", false, false},  // music, then the fade in starts
      {0.84375f, false, "tabern", "music_tabern", false, false},
      {0.6875f, false, "tabern", "music_tabern", false, false},
      {0.53125f, false, "tabern", "music_tabern", false, false},
      {0.375f, false, "tabern", "music_tabern", false, false},
      {0.21875f, false, "tabern", "music_tabern", false, false},
      {0.0625f, false, "tabern", "music_tabern", false, false},
      {0.0f, false, "tabern", "music_tabern", false, false},  // cleared: overlay inactive
  };
  EXPECT_EQ(film(16), expected);
  EXPECT_FALSE(fader->object().active_self());
  EXPECT_TRUE(music()->loop());
  // Black while it was black, transparent black once cleared.
  EXPECT_EQ(sprite->color(), (platform::Color{0, 0, 0, 0}));
}

TEST_F(SceneChangeFade, AChangeWithoutFadeShowsTheSceneAtOnce) {
  root_scene_changes::change_scene("tabern", false, false);
  const std::vector<Shot> expected = {
      {0, false, "", "", false, false},
      {0, false, "tabern", "", false, false},
      {0, false, "tabern", "music_tabern", false, false},
  };
  EXPECT_EQ(film(3), expected);
  EXPECT_FALSE(fader->object().active_self());
}

TEST_F(SceneChangeFade, NoneWithAFadeGoesBlackAndBackWithoutLoading) {
  root_scene_changes::change_scene("none", false, true);
  std::vector<Shot> shots = film(14);
  EXPECT_EQ(shots[5], (Shot{0.9375f, true, "", "", false, false}));
  // Black at frame 7: the default music is chosen and the fade in starts at once.
  EXPECT_EQ(shots[6], (Shot{1.0f, false, "", "music_main", false, false}));
  EXPECT_EQ(shots[7], (Shot{0.84375f, false, "", "music_main", false, false}));
  EXPECT_EQ(shots[13], (Shot{0.0f, false, "", "music_main", false, false}));
  EXPECT_FALSE(run().log().contains("not in the build"));
  // The loading text was hidden again and does not creep in later.
  seconds(3);
  EXPECT_FALSE(loading->active_self());
  EXPECT_FALSE(loading_text->active_in_hierarchy());
}

TEST_F(SceneChangeFade, NoneWithoutAFadeOnlyChoosesTheMusic) {
  game::root::add_event("act2");
  root_scene_changes::change_scene("none", false, false);
  EXPECT_EQ(shot(), (Shot{0, false, "", "music_main_act2", false, false}));
  frames(3);
  EXPECT_EQ(shot(), (Shot{0, false, "", "music_main_act2", false, false}));
}

TEST_F(SceneChangeFade, AHoldAndSlowFactorsServeTheNextFadedChangeOnly) {
  root_scene_changes::set_screen_fade(2, 0.5f, 0.5f);
  root_scene_changes::change_scene("tabern", false, true);
  std::vector<Shot> shots = film(12);
  EXPECT_FLOAT_EQ(shots[0].alpha, 0.078125f);
  EXPECT_FLOAT_EQ(shots[11].alpha, 0.9375f);
  // Black from frame 13, held 2 s (128 frames counted from there), then the load.
  shots = film(127);
  for (const Shot& s : shots) EXPECT_EQ(s, (Shot{1.0f, true, "", "", false, false}));
  EXPECT_EQ(film(1)[0], (Shot{1.0f, true, "", "", true, false}));
  EXPECT_EQ(film(2)[1], (Shot{1.0f, false, "tabern", "music_tabern", false, false}));
  // The fade in at factor 0.5: cleared on its 13th frame.
  shots = film(13);
  EXPECT_FLOAT_EQ(shots[0].alpha, 0.921875f);
  EXPECT_FLOAT_EQ(shots[11].alpha, 0.0625f);
  EXPECT_FALSE(fader->object().active_self());

  // The next faded change: factor 1 both ways and no hold.
  root_scene_changes::change_scene("cid_hall", false, true);
  shots = film(9);
  EXPECT_FLOAT_EQ(shots[0].alpha, 0.15625f);
  EXPECT_TRUE(shots[6].loading_enabled);
  EXPECT_EQ(shots[8].scene, "cid_hall");
  EXPECT_FLOAT_EQ(film(1)[0].alpha, 0.84375f);
}

TEST_F(SceneChangeFade, TheDefaultFadeIsASecondOfBlackAtAThirdOfTheSpeed) {
  root_scene_changes::set_screen_fade();
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().time_to_change, 1.0f);
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_end, 0.3f);
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_start, 0.3f);
  root_scene_changes::change_scene("tabern", false, true);
  int black = 0;
  until([&] { return ++black, fader->_alpha >= 0.98f; });
  // About a third of a second to black (0.3 x 10 x 1/64 a frame).
  EXPECT_EQ(black - 1, 21);
  until([&] { return run().scenes().active_scene_name() == "tabern"; });
  EXPECT_NEAR(run().time(), 1.0f + 21 / 64.0f, 3 / 64.0f);
}

TEST_F(SceneChangeFade, AColourLastsUntilItsFadeHasCleared) {
  fader->change_color({1, 0, 1, 1});
  EXPECT_EQ(sprite->color(), (platform::Color{1, 0, 1, 0}));
  root_scene_changes::change_scene("tabern", false, true);
  film(7);
  EXPECT_EQ(sprite->color(), (platform::Color{1, 0, 1, 1}));
  until([&] { return !fader->object().active_self(); });
  root_scene_changes::change_scene("cid_hall", false, true);
  film(7);
  EXPECT_EQ(sprite->color(), (platform::Color{0, 0, 0, 1}));
}

TEST_F(SceneChangeFade, AFadedChangeAskedForDuringALoadIsDropped) {
  root_scene_changes::change_scene("tabern", false, true);
  film(7);  // black, loading
  root_scene_changes::change_scene("cid_hall", false, true);
  EXPECT_TRUE(run().log().contains("dropped"));
  seconds(2);
  EXPECT_EQ(run().scenes().active_scene_name(), "tabern");
  EXPECT_FALSE(fader->object().active_self());
}

TEST_F(SceneChangeFade, AnUnknownSceneFadesBackToTheSceneThatWas) {
  root_scene_changes::change_scene("cid_hall", false, false);
  frames(3);
  root_scene_changes::change_scene("no_such_scene", false, true);
  until([&] { return !fader->object().active_self(); }, 40);
  EXPECT_EQ(run().scenes().active_scene_name(), "cid_hall");
  EXPECT_TRUE(run().log().contains("no_such_scene"));
  EXPECT_FALSE(loading->active_self());
  // The game goes on: the next change works.
  root_scene_changes::change_scene("tabern", false, true);
  until([&] { return run().scenes().active_scene_name() == "tabern"; }, 40);
}

TEST_F(SceneChangeFade, WithoutAnOverlayAFadedChangeStillHappens) {
  fader->object().destroy();
  frames(1);
  root_scene_changes::change_scene("tabern", false, true);
  frames(3);
  EXPECT_EQ(run().scenes().active_scene_name(), "tabern");
  EXPECT_EQ(game::music_manager::Current_music()->name, "music_tabern");
  EXPECT_TRUE(run().log().contains("no fade overlay"));
}

TEST_F(SceneChangeFade, ALongLoadShowsTheLoadingTextAfterTwoSecondsOfBlack) {
  for (float wait : {1.5f, 2.5f}) {
    SCOPED_TRACE(wait);
    // A scene ahead in the load queue, held, keeps ours waiting on black.
    add_scene("held");
    auto blocker = run().scenes().load_async("held");
    blocker->allow_activation = false;
    root_scene_changes::change_scene(wait < 2 ? "tabern" : "cid_hall", false, true);
    film(7);
    ASSERT_TRUE(loading->active_self());
    bool shown_early = false;
    for (const Shot& s : film(static_cast<int>(wait * 64) - 1)) shown_early |= s.loading_text_shown;
    if (wait > 2) {
      EXPECT_TRUE(shot().loading_text_shown);
      EXPECT_FLOAT_EQ(loading->get_component<game::loading_object_bh>()->time_after_enable, 2.0f);
    } else {
      EXPECT_FALSE(shown_early);
    }
    blocker->allow_activation = true;
    until([&] { return !collider->enabled(); }, 10);
    EXPECT_FALSE(shot().loading_text_shown);
    EXPECT_FALSE(loading->active_self());
    until([&] { return !fader->object().active_self(); });
  }
}

}  // namespace
