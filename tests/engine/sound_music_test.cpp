// The music source: one track at a time, no restart for the track already
// playing, its volume following the music channel; one manager per run.
#include <gtest/gtest.h>

#include "engine/sound/music_manager.h"
#include "sound_kit.h"

namespace {

using game::music_manager;

// These tests drive the manager's static calls and read the result from its single music source.
// Both tracks last 60 seconds, far longer than a test runs, so a track never ends by itself and a
// changed position means a restart.
class SoundMusic : public soundkit::SoundTest {
 protected:
  void SetUp() override {
    make_manager();
    a = clip("music_a", 60);
    b = clip("music_b", 60);
  }
  platform::ClipRef a, b;
};

TEST_F(SoundMusic, SameTrackGoesOnAndAnotherOrAStoppedOneStartsOver) {
  music_manager::play_music(a, true);
  seconds(3);
  float at = music()->time();
  // The position must be well past 0, or the comparison after the second play_music would also
  // pass for a restarted track.
  ASSERT_GT(at, 2.9f);

  music_manager::play_music(a, false);  // the loop flag is taken, the track is not restarted
  EXPECT_FLOAT_EQ(music()->time(), at);
  EXPECT_TRUE(music()->is_playing());
  EXPECT_FALSE(music()->loop());

  music_manager::stop_music();
  // The same clip starts over here because the source was stopped: the track goes on only if it is
  // both the current one and playing.
  music_manager::play_music(a, true);
  EXPECT_FLOAT_EQ(music()->time(), 0.0f);
  EXPECT_TRUE(music()->is_playing());

  // Moves the position off 0, so that the 0 read after the switch proves b starts at its
  // beginning.
  seconds(1);
  music_manager::play_music(b, true);
  EXPECT_EQ(music_manager::Current_music(), b);
  EXPECT_FLOAT_EQ(music()->time(), 0.0f);
  EXPECT_FLOAT_EQ(music()->volume(), 0.35f);
}

TEST_F(SoundMusic, MutedMusicStartsSilentAndUnmutingRestoresTheStoredVolume) {
  music_manager::set_music_volume(0.6f);
  music_manager::set_mute_music(true);
  music_manager::play_music(b, true);
  EXPECT_TRUE(music()->is_playing());
  EXPECT_FLOAT_EQ(music()->volume(), 0.0f);

  // The source stays at 0 while the stored value moves from 0.6 to 0.8, and unmuting must then
  // give 0.8.
  music_manager::set_music_volume(0.8f);  // stored, still silent
  EXPECT_FLOAT_EQ(music()->volume(), 0.0f);

  music_manager::set_mute_music(false);
  EXPECT_FLOAT_EQ(music()->volume(), 0.8f);
}

TEST_F(SoundMusic, AMissingTrackLeavesTheMusicPlaying) {
  music_manager::play_music(a, true);
  music_manager::play_music(music_manager::load_clip("music_nowhere"), true);
  EXPECT_EQ(music_manager::Current_music(), a);
  EXPECT_TRUE(music()->is_playing());
}

TEST_F(SoundMusic, ASecondManagerObjectIsDroppedAndTheFirstKeepsPlaying) {
  music_manager* first = music_manager::instance();
  music_manager::play_music(a, true);
  seconds(1);
  float at = music()->time();

  platform::Object* second = make_manager("scene_manager_copy");
  frames(1);
  EXPECT_EQ(music_manager::instance(), first);
  EXPECT_EQ(music(), first->get_component<platform::AudioSource>());
  EXPECT_TRUE(music()->is_playing());
  EXPECT_GT(music()->time(), at);
  EXPECT_EQ(run().find("scene_manager_copy"), nullptr);
  (void)second;
}

TEST_F(SoundMusic, TheManagerSurvivesSceneChanges) {
  // This scene creates no manager, so the instance found after the load must be the one carried
  // over.
  run().scenes().register_scene("next", [](platform::Run& r) { r.create_object("floor"); });
  music_manager::play_music(a, true);
  run().scenes().load("next");
  frames(3);
  ASSERT_EQ(run().scenes().active_scene_name(), "next");
  ASSERT_NE(music_manager::instance(), nullptr);
  EXPECT_TRUE(music()->is_playing());
}

}  // namespace
