// The gameplay preferences: what start-up reads (with the defaults and the
// debug switches), what the options write, and when the store is flushed.
#include <gtest/gtest.h>

#include "engine/saves/save_player_prefs.h"
#include "platform/services/preferences.h"
#include "support/game_fixture.h"

namespace {

using game::root;

class PrefsTest : public testkit::GameTest {};

TEST_F(PrefsTest, LoadReadsTheLanguagesAndSubtitlesWithTheirDefaults) {
  struct Case {
    const char* what;
    platform::PrefMap stored;
    bool force_language, force_subtitles;
    int text, voice;
    bool subtitles;
  };
  // Each language is checked by itself: text keeps 0 to 5 and voice 0 to 1, and anything outside
  // falls back to 0 without touching the other. With 6 and 1 stored, text becomes 0 and voice
  // stays 1. A string "2" is not converted to a number; the default applies.
  const Case cases[] = {
      {"nothing stored", {}, false, false, 0, 0, true},
      {"stored",
       {{"text_language", 3}, {"voice_language", 1}, {"subtitles", 0}},
       false,
       false,
       3,
       1,
       false},
      {"any non-zero is on", {{"subtitles", 7}}, false, false, 0, 0, true},
      {"text language past the end",
       {{"text_language", 6}, {"voice_language", 1}},
       false,
       false,
       0,
       1,
       true},
      {"negative languages",
       {{"text_language", -1}, {"voice_language", -4}},
       false,
       false,
       0,
       0,
       true},
      {"voice language past the end",
       {{"text_language", 5}, {"voice_language", 2}},
       false,
       false,
       5,
       0,
       true},
      {"forced language", {{"text_language", 3}, {"subtitles", 0}}, true, false, 4, 1, false},
      {"forced subtitles", {{"subtitles", 0}}, false, true, 0, 0, true},
      {"a value of another type", {{"text_language", std::string("2")}}, false, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    restart({});
    run().prefs().restore(c.stored);
    // Both values differ from the default 0, so the rows that expect 0 also prove that loading
    // overwrites what was there.
    g().language_selected = 4;  // what a forced language keeps
    g().voice_selected = 1;
    g().debug_force_language = c.force_language;
    g().debug_force_subtitles_on = c.force_subtitles;
    root::load_gameplay_pref();
    EXPECT_EQ(g().language_selected, c.text) << c.what;
    EXPECT_EQ(g().voice_selected, c.voice) << c.what;
    EXPECT_EQ(g().subtitles_on, c.subtitles) << c.what;
  }
}

TEST_F(PrefsTest, SaveWritesWithoutFlushingAndTheButtonFlushes) {
  start_game();
  // Start-up may flush by itself, so only the difference from this count matters.
  int flushes = run().prefs().flush_count();
  g().language_selected = 2;
  g().voice_selected = 1;
  g().subtitles_on = false;
  root::save_gameplay_pref();
  // The fallback -1 matches none of the expected values, so a key that was not written fails the
  // check.
  EXPECT_EQ(run().prefs().get_int("text_language", -1), 2);
  EXPECT_EQ(run().prefs().get_int("voice_language", -1), 1);
  EXPECT_EQ(run().prefs().get_int("subtitles", -1), 0);
  EXPECT_EQ(run().prefs().flush_count(), flushes);
  // The new values can already be read from the store, but the flushed copy does not have them
  // yet. Only the click below carries them over, with exactly one flush.
  EXPECT_FALSE(run().prefs().flushed().contains("text_language"));

  add<game::save_player_prefs>("save_prefs_button")->pointer_click();
  EXPECT_EQ(run().prefs().flush_count(), flushes + 1);
  EXPECT_TRUE(run().prefs().flushed().contains("text_language"));
}

}  // namespace
