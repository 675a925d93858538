// The sound manager's channel settings come from the preference store when it
// is created, and every change goes back to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sound/music_manager.h"
#include "platform/services/preferences.h"
#include "sound_kit.h"

namespace {

using game::music_manager;
using platform::PrefMap;

// One row gives the store's content before the manager exists and the eight settings expected
// afterwards. A test restores the store, creates the manager, then compares the getters, the music
// source and the flushed store with the row. A second fixture starts from a manager already made
// and checks that single changes reach the flushed store. Getters and flushed values are checked
// separately, since a setting could be right in memory and still be lost at a restart.
struct PrefCase {
  const char* name;
  PrefMap stored;
  float music, fx, voice, ambience;
  bool mute_music, mute_fx, mute_voice, mute_ambience;
};

// There is no SetUp creating the manager, because the store has to be filled before that happens.
class SoundPrefs : public soundkit::SoundTest, public ::testing::WithParamInterface<PrefCase> {};

TEST_P(SoundPrefs, ManagerStartsFromTheStoreAndWritesAllEightBack) {
  const PrefCase& c = GetParam();
  // Must come before make_manager: the settings are read at creation, so a later restore would not
  // be seen by the getters.
  run().prefs().restore(c.stored);
  make_manager();

  EXPECT_FLOAT_EQ(music_manager::get_music_volume(), c.music);
  // With true the getter gives the stored volume even when the channel is muted: the "all_stored"
  // row mutes effects and still expects 0.1 here.
  EXPECT_FLOAT_EQ(music_manager::get_fx_volume(true), c.fx);
  EXPECT_FLOAT_EQ(music_manager::get_voice_volume(true), c.voice);
  EXPECT_FLOAT_EQ(music_manager::get_ambience_volume(true), c.ambience);
  EXPECT_EQ(music_manager::get_music_mute(), c.mute_music);
  EXPECT_EQ(music_manager::get_fx_mute(), c.mute_fx);
  EXPECT_EQ(music_manager::get_voice_mute(), c.mute_voice);
  EXPECT_EQ(music_manager::get_ambience_mute(), c.mute_ambience);
  // Muting acts on the source and leaves the setting alone. In "only_music_volume" the getter
  // returns 0.6 while the source is at 0.
  EXPECT_FLOAT_EQ(music()->volume(), c.mute_music ? 0.0f : c.music);
  EXPECT_FALSE(music()->spatial());

  // Flushed, so they survive a restart.
  const PrefMap& f = run().prefs().flushed();
  // at() throws for a missing key and std::get for a wrong type, so a setting not written back, or
  // written as the other type, fails the test.
  auto real = [&](const char* k) { return std::get<float>(f.at(k)); };
  auto flag = [&](const char* k) { return std::get<int>(f.at(k)); };
  EXPECT_FLOAT_EQ(real("music_volume"), c.music);
  EXPECT_FLOAT_EQ(real("fx_volume"), c.fx);
  EXPECT_FLOAT_EQ(real("voice_volume"), c.voice);
  EXPECT_FLOAT_EQ(real("ambience_volume"), c.ambience);
  // Flags are written back as 0 or 1 whatever was read: the 7 stored in "only_music_volume" comes
  // back as 1.
  EXPECT_EQ(flag("mute_music"), c.mute_music ? 1 : 0);
  EXPECT_EQ(flag("mute_fx"), c.mute_fx ? 1 : 0);
  EXPECT_EQ(flag("mute_voice"), c.mute_voice ? 1 : 0);
  EXPECT_EQ(flag("mute_ambience"), c.mute_ambience ? 1 : 0);
}

// The rows differ in whether "music_volume" is stored, as that key decides if the rest is read.
// "all_stored" leaves out three mute flags, which then read as false.
INSTANTIATE_TEST_SUITE_P(
    Stores, SoundPrefs,
    ::testing::Values(PrefCase{"empty", {}, 0.35f, 0.5f, 0.5f, 0.5f, false, false, false, false},
                      PrefCase{"all_stored",
                               {{"music_volume", 0.2f},
                                {"fx_volume", 0.1f},
                                {"voice_volume", 0.3f},
                                {"ambience_volume", 0.4f},
                                {"mute_fx", 1}},
                               0.2f,
                               0.1f,
                               0.3f,
                               0.4f,
                               false,
                               true,
                               false,
                               false},
                      // Nothing is read while "music_volume" is absent.
                      PrefCase{"music_volume_absent",
                               {{"fx_volume", 0.9f}, {"mute_voice", 1}},
                               0.35f,
                               0.5f,
                               0.5f,
                               0.5f,
                               false,
                               false,
                               false,
                               false},
                      // With it present, a missing volume reads as 0 and any non-zero flag mutes.
                      PrefCase{"only_music_volume",
                               {{"music_volume", 0.6f}, {"mute_music", 7}, {"mute_ambience", -1}},
                               0.6f,
                               0.0f,
                               0.0f,
                               0.0f,
                               true,
                               false,
                               false,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

class SoundPrefChanges : public soundkit::SoundTest {};

TEST_F(SoundPrefChanges, EveryVolumeAndMuteChangeFlushesTheStore) {
  make_manager();
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* key;
    platform::PrefValue value;
  };
  // The steps run in order on one manager. Unmuting effects comes after muting them, so its 0 has
  // to replace a stored 1.
  std::vector<Step> steps = {
      {"music volume", [] { music_manager::set_music_volume(0.7f); }, "music_volume", 0.7f},
      {"fx volume", [] { music_manager::set_fx_volume(0.25f); }, "fx_volume", 0.25f},
      {"voice volume", [] { music_manager::set_voice_volume(0.8f); }, "voice_volume", 0.8f},
      {"ambience volume", [] { music_manager::set_ambience_volume(0.1f); }, "ambience_volume",
       0.1f},
      {"mute music", [] { music_manager::set_mute_music(true); }, "mute_music", 1},
      {"mute fx", [] { music_manager::set_mute_fx(true); }, "mute_fx", 1},
      {"mute voice", [] { music_manager::set_mute_voice(true); }, "mute_voice", 1},
      {"mute ambience", [] { music_manager::set_mute_ambience(true); }, "mute_ambience", 1},
      {"unmute fx", [] { music_manager::set_mute_fx(false); }, "mute_fx", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Taken before the change, so the flushes made while the manager was created do not count.
    int flushes = run().prefs().flush_count();
    s.change();
    EXPECT_GT(run().prefs().flush_count(), flushes);
    // Compares the stored type as well as the number, so a mute flag must be an int and a volume a
    // float.
    EXPECT_EQ(run().prefs().flushed().at(s.key), s.value);
  }
}

}  // namespace
