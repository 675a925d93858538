// The intro movie's timeline: pictures, camera framings, the narrator with
// subtitles, the credits, and one ending whichever way it comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/sound/music_manager.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/ui/ui_text.h"
#include "story_cutscenes/opening/intro_movie_manager.h"
#include "support/game_fixture.h"

namespace {

// Builds the movie's scene by hand instead of loading the shipped one, so that each picture,
// credit and framing can be told apart by its index. A test calls build, then start, then at with
// rising times.
class IntroMovie : public testkit::GameTest {
 protected:
  void SetUp() override {
    // The scenes are registered with empty builders: the movie only needs them to exist, the
    // bedroom as the place where it ends.
    for (const char* scene : {"Intro_movie", "cid_bedroom"})
      run().scenes().register_scene(scene, [](platform::Run&) {});
    platform::Object* sound = run().create_object("sound_manager");
    // The sound manager is created before the movie's scene is loaded and has to outlive that
    // load.
    sound->set_persistent(true);
    sound->add_component<platform::AudioSource>();
    sound->add_component<game::music_manager>();
    // At 200 s this clip is longer than the 162 s movie, so it cannot run out by itself before the
    // end.
    run().audio().register_clip("music_intro", 200);
    run().audio().register_clip("music_menu", 60);
    start_game();
    run().scenes().load("Intro_movie");
    // Waits for the load to finish, so that what build creates afterwards belongs to the movie's
    // scene.
    until([&] { return !run().scenes().loading(); });
    // Music is already playing when the movie begins, as it would be on coming from the menu.
    game::music_manager::play_music(run().audio().find("music_menu"), true);
  }

  // The movie's scene: every picture and credit hidden, eight framings.
  void build(bool with_camera = true) {
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("movie");
    movie = o->add_component<game::intro_movie_manager>();
    for (int i = 0; i < 9; ++i) {
      platform::Object* p = run().create_object("picture" + std::to_string(i));
      p->set_active(false);
      movie->vitros.push_back(p);
    }
    for (int i = 0; i < 13; ++i) {
      platform::Object* c = run().create_object("credit" + std::to_string(i));
      c->set_active(false);
      movie->credits.push_back(c);
    }
    // Each framing has its own place and zoom: number i stands at x = i with zoom 3 + i, so
    // framing 1 has zoom 4 and framing 7 has zoom 10. No two can be mistaken for each other.
    for (int i = 0; i < 8; ++i) {
      platform::Object* m = run().create_object("frame" + std::to_string(i));
      m->set_position({static_cast<float>(i), 1, 0});
      auto* marker = m->add_component<game::camera_position>();
      marker->new_zoom = 3.0f + static_cast<float>(i);
      movie->camera_pos.push_back(marker);
    }
    // Without a camera the movie's camara stays unset; the tests of the early end run that way.
    if (with_camera) {
      platform::Object* cam = run().create_object("camera");
      cam->set_tag("MainCamera");
      cam->set_position({0, 0, -10});
      cam->add_component<platform::Camera>()->set_orthographic_size(5);
      camera = cam->add_component<game::camera_movement>();
      movie->camara = camera;
    }
    subtitles = run().create_object("subtitles")->add_component<platform::UiText>();
    // A text that the movie never sets itself, so a test can tell a subtitle left alone from one
    // that was cleared.
    subtitles->set_text("from the scene");
    movie->txt_subtitles = subtitles;
  }

  // Gives the indices of the active objects in rising order: with only the first and third active,
  // {0, 2}.
  std::vector<int> shown(const std::vector<platform::Ref<platform::Object>>& list) {
    std::vector<int> out;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->active_self()) out.push_back(static_cast<int>(i));
    return out;
  }

  // Plays the voice of each narrator line with its own length.
  void narrator_voices(float length) {
    // The lines are numbered from 1. Clips are registered under "voice/", but the log of plays
    // names them without it, as voices_played expects.
    for (int i = 1; i <= 16; ++i)
      run().audio().register_clip("voice/intro_movie_narrator_" + std::to_string(i), length);
  }

  std::vector<std::pair<float, std::string>> voices_played() {
    std::vector<std::pair<float, std::string>> out;
    // rfind from position 0 tests for the prefix only, which keeps the music out of the list.
    for (const auto& p : run().audio().plays())
      if (p.clip.rfind("intro_movie_narrator_", 0) == 0) out.emplace_back(p.time, p.clip);
    return out;
  }

  std::string scene() { return run().scenes().active_scene_name(); }
  // The movie starts with the next frame; its times count from there.
  void start() {
    frames(1);
    t0 = run().time();
  }
  // Runs whole frames until the time is reached, so it may stop up to a frame late; the tests read
  // a little after each moment for that reason. A time already past returns at once, so times have
  // to be given in rising order.
  void at(float t) {
    while (run().time() < t0 + t) frames(1);
  }

  game::intro_movie_manager* movie = nullptr;
  game::camera_movement* camera = nullptr;
  platform::UiText* subtitles = nullptr;
  float t0 = 0;
};

TEST_F(IntroMovie, PicturesAndCameraFollowTheTimeline) {
  build();
  start();
  struct Step {
    float time;
    std::vector<int> pictures;
    int marker;  // the camera's target, -1 for none yet
  };
  // Each row is read 0.1 s after a change, except the first, which shows that nothing is up before
  // 3 s. Pictures pile up without hiding the earlier ones. At 5 s only the camera moves, and at 90
  // s only a picture is added, with the camera left on framing 7.
  const std::vector<Step> steps = {
      {2.9f, {}, -1},
      {3.1f, {0}, -1},
      {5.1f, {0}, 0},
      {8.1f, {0, 1}, 1},
      {19.1f, {0, 1, 2}, 2},
      {30.1f, {0, 1, 2, 3}, 3},
      {42.1f, {0, 1, 2, 3, 4}, 4},
      {52.1f, {0, 1, 2, 3, 4, 5}, 5},
      {61.1f, {0, 1, 2, 3, 4, 5, 6}, 6},
      {71.1f, {0, 1, 2, 3, 4, 5, 6, 7}, 7},
      {90.1f, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 7},
      // The first credit hides the ninth picture only.
      {104.1f, {0, 1, 2, 3, 4, 5, 6, 7}, 7},
  };
  for (const Step& s : steps) {
    at(s.time);
    EXPECT_EQ(shown(movie->vitros), s.pictures) << "at " << s.time;
    // Rows with -1 leave the camera unchecked, because no framing has been chosen by then.
    if (s.marker >= 0) {
      EXPECT_EQ(camera->camera_target.get(), &movie->camera_pos[s.marker]->object())
          << "at " << s.time;
    }
  }
}

TEST_F(IntroMovie, TheZoomIsHeldFromTheSecondFraming) {
  build();
  start();
  // Just after the second framing, index 1, becomes the target at 8 s. Its own zoom is 4, and the
  // camera must not head for it but keep the size it has at that moment.
  at(8.05f);
  float held = camera->target_zoom;
  EXPECT_NE(held, movie->camera_pos[1]->new_zoom);
  EXPECT_FLOAT_EQ(held,
                  run().find("camera")->get_component<platform::Camera>()->orthographic_size());
}

TEST_F(IntroMovie, CreditsShowOneAtATimeAndTheLastStays) {
  build();
  start();
  // The second at which each credit appears. At 117.05 s, for example, only credit 3 may be
  // active, so credit 2 must have been hidden in the same step.
  const std::vector<float> times = {104, 108, 112, 117, 122, 126, 129,
                                    135, 138, 141, 145, 148, 152};
  for (std::size_t i = 0; i < times.size(); ++i) {
    at(times[i] + 0.05f);
    // The braces make a list with the single element i, not a list of i elements.
    EXPECT_EQ(shown(movie->credits), std::vector<int>{static_cast<int>(i)}) << "at " << times[i];
  }
  // The last credit came at 152 s and nothing replaces it up to the end of the movie.
  at(161.9f);
  EXPECT_EQ(shown(movie->credits), std::vector<int>{12});
  EXPECT_EQ(scene(), "Intro_movie");
}

TEST_F(IntroMovie, NarratorSpeaksSixteenLinesThenClearsTheSubtitle) {
  // Registered before the movie starts, since the length of each clip decides when the next line
  // comes.
  narrator_voices(2.0f);
  build();
  start();
  // The narrator starts at 8 s; until then the text of the scene must be left alone.
  at(7.9f);
  EXPECT_EQ(subtitles->text(), "from the scene");
  at(8.05f);
  EXPECT_EQ(subtitles->text(), game::root::get_localized_text("intro_movie_narrator_1"));
  at(100);
  auto played = voices_played();
  ASSERT_EQ(played.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(played[i].second, "intro_movie_narrator_" + std::to_string(i + 1));
    // Each starts half a second after the one before ends (within a frame).
    EXPECT_NEAR(played[i].first - t0, 8.0f + 2.5f * static_cast<float>(i), 0.04f) << i;
  }
  // The pointer counts from 1 and stops one past the last of the sixteen lines.
  EXPECT_EQ(movie->voice_pointer, 17);
  EXPECT_EQ(subtitles->text(), "");
}

TEST_F(IntroMovie, WithoutVoicesEachSubtitleLastsHalfASecond) {
  game::root::state().subtitles_on = true;
  build();
  start();
  // With no clips each line lasts 0.5 s: they start at 8, 8.5, 9 and 9.5 s, so at 9.55 s the
  // fourth is up.
  at(8.05f + 0.5f * 3);
  EXPECT_EQ(movie->voice_pointer, 4);
  EXPECT_EQ(subtitles->text(), game::root::get_localized_text("intro_movie_narrator_4"));
  // Sixteen lines of half a second end at 16 s, so the subtitle is empty by now.
  at(17);
  EXPECT_EQ(subtitles->text(), "");
}

TEST_F(IntroMovie, SubtitlesOffLeaveTheSceneTextUntilTheEnd) {
  game::root::state().subtitles_on = false;
  build();
  start();
  // In the middle of the narrator's lines, which would be showing if subtitles were on.
  at(12);
  EXPECT_EQ(subtitles->text(), "from the scene");
  // The clearing after the last line happens even with subtitles off.
  at(17);
  EXPECT_EQ(subtitles->text(), "");
}

TEST_F(IntroMovie, EndsAtOneHundredSixtyTwoSecondsInTheBedroom) {
  build();
  start();
  // Together with the check at 162.05 s this brackets the end: the music plays right up to it and
  // stops with it, before the change of scene is complete.
  at(161.9f);
  EXPECT_EQ(scene(), "Intro_movie");
  EXPECT_TRUE(game::music_manager::state().audio_sc->is_playing());
  at(162.05f);
  EXPECT_FALSE(game::music_manager::state().audio_sc->is_playing());
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_end, 0.2f);
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_start, 0.02f);
  until([&] { return scene() == "cid_bedroom"; });
}

// One way of ending the movie early. The name becomes part of the test's name, where googletest
// takes only letters, digits and underscores.
struct EarlyEnd {
  const char* name;
  std::vector<std::string> actions;  // "escape" or "skip", one a frame
};

class IntroMovieEnd : public IntroMovie, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(IntroMovieEnd, EndsOnceHoweverOftenItIsAsked) {
  // No camera is built, so the early end also has to work without one.
  build(false);
  auto* skip = run().create_object("skip")->add_component<game::btn_end_intro_movie>();
  skip->script = movie;
  start();
  // Before the first picture at 3 s, so the movie is cut off while nothing is shown yet.
  at(2);
  int loads = 0;
  // Added before the first action, so that every arrival in the bedroom is counted.
  run().scenes().on_activated.push_back(
      [&](const std::string& name) { loads += name == "cid_bedroom"; });
  for (const std::string& a : GetParam().actions) {
    if (a == "escape")
      run().input().press_key("escape");
    else
      skip->pointer_click();
    frames(1);
    // Released after each frame, so that a second "escape" is a new press and not the same key
    // held down.
    run().input().release_key("escape");
  }
  // The music stopped at once.
  EXPECT_FALSE(game::music_manager::state().audio_sc->is_playing());
  until([&] { return scene() == "cid_bedroom"; });
  // A second request that got through would load the bedroom again; these frames give it time to
  // show in the count.
  frames(10);
  EXPECT_EQ(loads, 1);
}

// The second request comes one frame after the first, by the same way or by the other, while the
// ending is already under way.
INSTANTIATE_TEST_SUITE_P(Ways, IntroMovieEnd,
                         ::testing::Values(EarlyEnd{"escape_twice", {"escape", "escape"}},
                                           EarlyEnd{"escape_then_skip", {"escape", "skip"}},
                                           EarlyEnd{"skip_twice", {"skip", "skip"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
