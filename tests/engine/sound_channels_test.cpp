// Effects, voices and ambience: each sound takes its channel's volume when it
// starts, and later volume and mute changes reach every source tagged for it.
#include <gtest/gtest.h>

#include "engine/sound/music_manager.h"
#include "engine/sound/set_ambience_sound.h"
#include "platform/camera/camera.h"
#include "platform/services/preferences.h"
#include "sound_kit.h"

namespace {

using game::music_manager;

// Fixture with a sound manager and one 2 s effect, reachable by its name fx/hit or through the
// clip reference.
class SoundChannels : public soundkit::SoundTest {
 protected:
  void SetUp() override {
    make_manager();
    hit = clip("fx/hit", 2.0f);
  }
  platform::ClipRef hit;
};

TEST_F(SoundChannels, AnEffectIsATemporary2DSoundGoneAfterItsClip) {
  music_manager::play_sound("fx/hit", {1, 2, 0});
  // The sound is found by its channel tag, the same tag that later volume and mute changes go by.
  auto fx = tagged("fx_sound");
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0]->object().name(), "TempAudio");
  EXPECT_EQ(fx[0]->object().position(), (platform::Vec3{1, 2, 0}));
  EXPECT_EQ(fx[0]->clip(), hit);
  EXPECT_TRUE(fx[0]->is_playing());
  EXPECT_FALSE(fx[0]->loop());
  EXPECT_FALSE(fx[0]->spatial());
  EXPECT_FLOAT_EQ(fx[0]->doppler_level(), 0.0f);
  // 0.5 is the effects volume before any test sets one; later tests start from it too.
  EXPECT_FLOAT_EQ(fx[0]->volume(), 0.5f);

  // The clip lasts 2 s: at 1.9 s its object must still be there, at 2.1 s it must be gone.
  seconds(1.9f);
  EXPECT_EQ(tagged("fx_sound").size(), 1u);
  seconds(0.2f);
  EXPECT_TRUE(tagged("fx_sound").empty());
}

TEST_F(SoundChannels, MissingEffectsPlayNothing) {
  music_manager::play_sound("fx/nowhere");
  // An empty reference takes the same quiet way out as an unknown name: no object is made.
  music_manager::play_sound(platform::ClipRef{});
  EXPECT_TRUE(tagged("fx_sound").empty());
  // Without a clip the result is null, so a caller has to check it before using the source.
  EXPECT_EQ(music_manager::play_clip_at(nullptr, {}, true, "fx_sound", 1, false), nullptr);
}

TEST_F(SoundChannels, MutingEffectsSilencesPlayingAndNewSoundsAndUnmutingRestores) {
  // One sound starts before the mute and one after it, which covers both ways a source gets its
  // volume: at its start and by a later change.
  music_manager::play_sound(hit);
  music_manager::set_mute_fx(true);
  music_manager::play_sound(hit);
  auto fx = tagged("fx_sound");
  ASSERT_EQ(fx.size(), 2u);
  EXPECT_FLOAT_EQ(fx[0]->volume(), 0.0f);
  EXPECT_FLOAT_EQ(fx[1]->volume(), 0.0f);
  // The argument chooses between the volume as heard, 0 while muted, and the stored one, still
  // 0.5. Muting does not overwrite the stored value, so unmuting can bring it back.
  EXPECT_FLOAT_EQ(music_manager::get_fx_volume(false), 0.0f);
  EXPECT_FLOAT_EQ(music_manager::get_fx_volume(true), 0.5f);

  music_manager::set_mute_fx(false);
  for (auto* s : tagged("fx_sound")) EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  music_manager::set_fx_volume(0.2f);
  for (auto* s : tagged("fx_sound")) EXPECT_FLOAT_EQ(s->volume(), 0.2f);
}

TEST_F(SoundChannels, KilledVoicesStopAtOnceAndLaterVolumeChangesSkipThem) {
  clip("voice/line_1", 3.0f);
  // The return value is the clip's length in seconds, here 3.
  EXPECT_FLOAT_EQ(music_manager::play_voice("line_1"), 3.0f);
  auto voices = tagged("voice_sound");
  ASSERT_EQ(voices.size(), 1u);
  // The pointer is kept to look at the source right after the kill. It must not be used once a
  // frame has run, because the source is gone by then.
  platform::AudioSource* voice = voices[0];

  music_manager::kill_current_voices();
  EXPECT_FALSE(voice->is_playing());
  // Same frame (source on its way out) and later frames (object without a source).
  music_manager::set_voice_volume(0.3f);
  frames(1);
  // The tagged object outlasts its source, so a volume change that walks the tag must cope with an
  // object that has no source.
  ASSERT_EQ(run().find_all_with_tag("voice_sound").size(), 1u);
  EXPECT_TRUE(tagged("voice_sound").empty());
  // Counting starts here, after the earlier volume change, so the two setters below account for
  // exactly two flushes.
  int flushes = run().prefs().flush_count();
  music_manager::set_mute_voice(true);
  music_manager::set_voice_volume(0.4f);
  EXPECT_EQ(run().prefs().flush_count(), flushes + 2);
  // The voices are muted, yet 0.4 is what gets stored: preferences hold the volume itself, not the
  // silence heard.
  EXPECT_FLOAT_EQ(std::get<float>(run().prefs().flushed().at("voice_volume")), 0.4f);
  // Effects are not voices.
  music_manager::play_sound(hit);
  music_manager::kill_current_voices();
  EXPECT_TRUE(tagged("fx_sound")[0]->is_playing());
}

// The flags of a scene's own sound source, with the tag and volume it should end up with.
struct AmbienceCase {
  const char* name;
  bool FX, music, voice;
  const char* tag;  // the object's tag afterwards
  float volume;
};

class SoundAmbience : public soundkit::SoundTest,
                      public ::testing::WithParamInterface<AmbienceCase> {};

TEST_P(SoundAmbience, ASceneSourceJoinsTheFirstChannelItsFlagsName) {
  const AmbienceCase& c = GetParam();
  make_manager();
  // The channels get different volumes, 0.3, 0.6, 0.7 and 0.8, so the volume found on the source
  // tells which one it joined.
  music_manager::set_music_volume(0.3f);
  music_manager::set_mute_music(true);  // the music flag takes the raw volume anyway
  music_manager::set_fx_volume(0.6f);
  music_manager::set_voice_volume(0.7f);
  music_manager::set_ambience_volume(0.8f);
  music_manager::set_mute_ambience(true);

  platform::Object* o = run().create_object("river");
  auto* source = o->add_component<platform::AudioSource>();
  auto* hook = o->add_component<game::set_ambience_sound>();
  // The flags are set before the first frame, because that frame is when the component reads them
  // and sets up the source.
  hook->FX = c.FX;
  hook->music = c.music;
  hook->voice = c.voice;
  frames(1);

  EXPECT_EQ(o->tag(), c.tag);
  EXPECT_FLOAT_EQ(source->volume(), c.volume);
}

// The rows fix the order when several flags are set: effects come before music and voice, and
// music before voice. With no flag the source joins ambience, where the mute turns 0.8 into 0. The
// music row keeps the tag Untagged.
INSTANTIATE_TEST_SUITE_P(
    Flags, SoundAmbience,
    ::testing::Values(AmbienceCase{"fx_over_voice", true, false, true, "fx_sound", 0.6f},
                      AmbienceCase{"fx_over_music", true, true, false, "fx_sound", 0.6f},
                      AmbienceCase{"music_untagged_raw", false, true, true, "Untagged", 0.3f},
                      AmbienceCase{"voice", false, false, true, "voice_sound", 0.7f},
                      AmbienceCase{"none_is_ambience_muted", false, false, false, "ambience_sound",
                                   0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundChannels, AmbienceSourcesFollowLaterChangesAndCanTakeTheCameraDepth) {
  platform::Object* cam = run().create_object("cam");
  cam->set_tag("MainCamera");
  cam->add_component<platform::Camera>();
  cam->set_position({0, 0, -10});

  platform::Object* o = run().create_object("wind");
  o->set_position({4, 5, 2});
  auto* source = o->add_component<platform::AudioSource>();
  auto* hook = o->add_component<game::set_ambience_sound>();
  // With this set, the source takes the camera's z and keeps its own x and y: from (4, 5, 2) to
  // (4, 5, -10).
  hook->auto_3d_sound_position = true;
  frames(1);
  EXPECT_EQ(o->position(), (platform::Vec3{4, 5, -10}));
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);

  music_manager::set_mute_ambience(true);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  // A volume set while muted is stored without being heard: the source stays at 0 and takes 0.9 at
  // the unmute.
  music_manager::set_ambience_volume(0.9f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  music_manager::set_mute_ambience(false);
  EXPECT_FLOAT_EQ(source->volume(), 0.9f);
}

}  // namespace
