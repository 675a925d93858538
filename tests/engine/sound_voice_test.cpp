// Voice lines by key: the key reaches the achievement rules first, the clip
// comes from the buffer or from the selected voice folder, and a key can never
// reach outside the resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hooks/engine_hooks.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "sound_kit.h"

namespace {

using game::music_manager;

// The fixture gives the same key "k" a different length in each folder, 2.5 in voice and 3.5 in
// russian, so the length returned by play_voice tells which file was used. A hook records what the
// achievement rules receive, together with the number of loads made so far. The tests combine that
// record with the load counts, the voice buffer and the tagged sources to see whether a line was
// looked up, loaded, buffered or played.
class SoundVoice : public soundkit::SoundTest {
 protected:
  void SetUp() override {
    make_manager();
    clip("voice/k", 2.5f);
    clip("russian/k", 3.5f);
    clip("voice/other", 1.0f);
    game::engine_hooks::current().event_execute = [this](const std::string& name, bool no_add,
                                                         const std::string& action) {
      // The load count is taken inside the hook, so "loads 0" proves that the rules ran before any
      // load.
      rules.push_back(name + "|" + (no_add ? "true" : "false") + "|" + action + "|loads " +
                      std::to_string(run().audio().load_count()));
    };
  }
  std::vector<std::string> rules;
};

// A length of 0 means that no sound starts. It does not mean that no load was tried: the "missing"
// row has a length of 0 and still names a path.
struct VoiceCase {
  const char* name;
  int voice_selected;
  const char* key;
  float length;
  const char* path;  // the one path loaded, "" for none
};

class SoundVoicePaths : public SoundVoice, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(SoundVoicePaths, KeyToClipInTheSelectedFolder) {
  const VoiceCase& c = GetParam();
  game::root::state().voice_selected = c.voice_selected;
  EXPECT_FLOAT_EQ(music_manager::play_voice(c.key, {}), c.length);
  // The rules see every key, before any lookup.
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0], std::string(c.key) + "|true|none|loads 0");
  if (*c.path) {
    // The count for the path and the total are both 1, so no other folder was tried, not even
    // after a miss.
    EXPECT_EQ(run().audio().load_count(c.path), 1);
    EXPECT_EQ(run().audio().load_count(), 1);
  } else {
    EXPECT_EQ(run().audio().load_count(), 0);
  }
  auto voices = tagged("voice_sound");
  ASSERT_EQ(voices.size(), c.length > 0 ? 1u : 0u);
  if (!voices.empty()) {
    EXPECT_FLOAT_EQ(voices[0]->volume(), 0.5f);
    EXPECT_FALSE(voices[0]->spatial());
  }
}

// The climbing keys would lead to registered clips if they were simply joined to the folder:
// voice/a/../../russian/k comes out at russian/k. Their 0 is therefore a refusal, not a miss.
// Language index 7 has no folder and falls back to voice.
INSTANTIATE_TEST_SUITE_P(
    Keys, SoundVoicePaths,
    ::testing::Values(VoiceCase{"english", 0, "k", 2.5f, "voice/k"},
                      VoiceCase{"russian", 1, "k", 3.5f, "russian/k"},
                      VoiceCase{"missing", 0, "nobody_says_this", 0.0f, "voice/nobody_says_this"},
                      VoiceCase{"empty_key", 0, "", 0.0f, ""},
                      VoiceCase{"climbs_out", 0, "../voice/k", 0.0f, ""},
                      VoiceCase{"nested_climb", 0, "a/../../russian/k", 0.0f, ""},
                      VoiceCase{"backslash", 0, "..\\k", 0.0f, ""},
                      VoiceCase{"double_slash", 0, "/k", 0.0f, ""},
                      VoiceCase{"bad_language_index", 7, "k", 2.5f, "voice/k"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundVoice, ALineAskedForTwiceIsLoadedOnceUntilTheBufferIsEmptied) {
  EXPECT_FLOAT_EQ(music_manager::play_voice("k"), 2.5f);
  EXPECT_FLOAT_EQ(music_manager::play_voice("k"), 2.5f);
  EXPECT_EQ(run().audio().load_count("voice/k"), 1);
  // The rules hear the second request too, although its clip comes from the buffer.
  EXPECT_EQ(rules.size(), 2u);

  music_manager::clean_voice_buffer();
  music_manager::play_voice("k");
  EXPECT_EQ(run().audio().load_count("voice/k"), 2);
}

TEST_F(SoundVoice, APreloadedLineIsNotLoadedAgainByPreloadOrPlay) {
  auto preload = [&](const std::string& key) {
    auto* host = music_manager::instance();
    // Loading runs as a routine on the manager, so the helper waits for its end before the buffer
    // is checked.
    platform::RoutineId id = host->start_routine(music_manager::load_clip_async(key));
    until([&] { return !host->routine_running(id); });
  };
  preload("k");
  EXPECT_EQ(music_manager::state().voices.size(), 1u);
  preload("k");
  music_manager::play_voice("k");
  EXPECT_EQ(run().audio().load_count("voice/k"), 1);
  EXPECT_EQ(music_manager::state().voices.size(), 1u);

  preload("nobody_says_this");  // a missing clip buffers nothing
  preload("../voice/other");    // refused without a load
  EXPECT_EQ(music_manager::state().voices.size(), 1u);
  // One load for voice/k and one for the missing key. The refused key adds none.
  EXPECT_EQ(run().audio().load_count(), 2);
}

TEST_F(SoundVoice, PreloadUsesTheFolderSelectedWhenItStarts) {
  auto* host = music_manager::instance();
  platform::RoutineId id = host->start_routine(music_manager::load_clip_async("k"));
  // Changed after the routine has started but before it is waited for. Since "k" exists in both
  // folders, a late reading of the setting would buffer russian/k.
  game::root::state().voice_selected = 1;
  until([&] { return !host->routine_running(id); });
  ASSERT_EQ(music_manager::state().voices.size(), 1u);
  EXPECT_EQ(music_manager::state().voices[0]->path, "voice/k");
}

TEST_F(SoundVoice, ACatVoiceIsAClipPlayedOnTheVoiceChannel) {
  clip("cat_voice/cat_1", 0.75f);
  music_manager::set_voice_volume(0.3f);
  EXPECT_FLOAT_EQ(music_manager::play_voice(music_manager::load_clip("cat_voice/cat_1")), 0.75f);
  // The clip is not registered, so the call returns 0 and adds no source, which leaves one voice
  // below.
  EXPECT_FLOAT_EQ(music_manager::play_voice(music_manager::load_clip("cat_voice/cat_9")), 0.0f);
  auto voices = tagged("voice_sound");
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_FLOAT_EQ(voices[0]->volume(), 0.3f);
  // Not a line: the rules and the buffer do not see it.
  EXPECT_TRUE(rules.empty());
  EXPECT_TRUE(music_manager::state().voices.empty());
}

TEST_F(SoundVoice, CleaningWithALimitEmptiesOnlyAFullerBuffer) {
  for (int n : {3, 4}) {
    SCOPED_TRACE(n);
    music_manager::clean_voice_buffer();
    // Cleared after the emptying call above, so a "clean" entry can only come from the call with
    // the limit.
    log().clear();
    for (int i = 0; i < n; ++i) {
      std::string key = "line_" + std::to_string(i);
      clip("voice/" + key, 1.0f);
      music_manager::get_voice_from_buffer(key);
    }
    ASSERT_EQ(music_manager::state().voices.size(), static_cast<std::size_t>(n));
    // The limit is a threshold, not a size to trim to: 3 lines stay at 3, while 4 lines go down to
    // 0.
    music_manager::clean_voice_buffer(3);
    EXPECT_EQ(music_manager::state().voices.size(), n > 3 ? 0u : 3u);
    EXPECT_EQ(log().contains("clean"), n > 3);
  }
}

TEST_F(SoundVoice, WithoutAManagerVoicesStillPlayAndVolumesStillStore) {
  // Voices and effects need only the clip; the music needs the manager's source.
  restart({});
  // Registered again because the restart replaced the run in which SetUp had registered it.
  clip("voice/k", 2.5f);
  EXPECT_FLOAT_EQ(music_manager::play_voice("k"), 2.5f);
  music_manager::play_music(clip("music_a", 60), true);
  EXPECT_EQ(music_manager::Current_music(), nullptr);
  music_manager::set_music_volume(0.1f);
  EXPECT_FLOAT_EQ(music_manager::get_music_volume(), 0.1f);
}

}  // namespace
