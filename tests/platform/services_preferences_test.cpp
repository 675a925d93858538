#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/run.h"
#include "platform/services/preferences.h"
#include "services_temp_folder.h"

using platform::Preferences;
using platform::PrefMap;
using platform::RunConfig;
using servicestest::TempFolder;

namespace {

RunConfig config_in(const TempFolder& folder) {
  RunConfig config;
  config.config_dir = folder.path();
  return config;
}

}  // namespace

TEST(PreferencesValues, TypesDefaultsAndMismatches) {
  platform::Run run;
  Preferences& p = run.prefs();
  EXPECT_FALSE(p.has("a"));
  EXPECT_EQ(p.get_int("a", 7), 7);
  EXPECT_FLOAT_EQ(p.get_float("a", 0.35f), 0.35f);
  EXPECT_EQ(p.get_string("a", "x"), "x");

  p.set_int("i", 3);
  p.set_float("f", 0.5f);
  p.set_string("s", "text");
  EXPECT_EQ(p.get_int("i", 0), 3);
  EXPECT_EQ(p.get_float("f", 0), 0.5f);
  EXPECT_EQ(p.get_string("s", ""), "text");

  // Another type under the key gives the caller's default, never a conversion.
  EXPECT_EQ(p.get_int("f", -1), -1);
  EXPECT_EQ(p.get_int("s", -1), -1);
  EXPECT_EQ(p.get_float("i", -1), -1);
  EXPECT_EQ(p.get_string("i", "d"), "d");
  EXPECT_TRUE(p.has("i"));

  // A set with another type replaces the value and its type.
  p.set_string("i", "now text");
  EXPECT_EQ(p.get_int("i", -1), -1);
  EXPECT_EQ(p.get_string("i"), "now text");
}

TEST(PreferencesValues, DeleteOneAndAll) {
  platform::Run run;
  Preferences& p = run.prefs();
  p.set_int("a", 1);
  p.set_int("b", 2);
  p.remove("a");
  p.remove("missing");
  EXPECT_FALSE(p.has("a"));
  EXPECT_EQ(p.get_int("b"), 2);
  p.remove_all();
  EXPECT_FALSE(p.has("b"));
  EXPECT_TRUE(p.written().empty());
}

TEST(PreferencesFile, FlushedValuesSurviveARestartAndUnflushedOnesDoNot) {
  TempFolder folder;
  {
    platform::Run run(config_in(folder));
    Preferences& p = run.prefs();
    p.set_int("vsync", 0);
    p.set_float("music_volume", 0.35f);
    p.set_string("notice", "notice");
    EXPECT_EQ(p.flush_count(), 0);
    EXPECT_TRUE(p.flush());
    EXPECT_EQ(p.flush_count(), 1);
    // Written after the flush: in the written view only.
    p.set_int("rate_us_state", 2);
    p.set_int("vsync", 1);
    p.remove("notice");
    EXPECT_FALSE(p.flushed().contains("rate_us_state"));
    EXPECT_EQ(std::get<int>(p.flushed().at("vsync")), 0);
  }
  platform::Run restarted(config_in(folder));
  Preferences& p = restarted.prefs();
  EXPECT_EQ(p.get_int("vsync", 9), 0);
  EXPECT_EQ(p.get_float("music_volume", 0), 0.35f);
  EXPECT_EQ(p.get_string("notice"), "notice");
  EXPECT_FALSE(p.has("rate_us_state"));
  EXPECT_EQ(p.flush_count(), 0);
  // The flush went through a temporary file that is gone.
  EXPECT_EQ(folder.names(), std::vector<std::string>{Preferences::kFileName});
}

TEST(PreferencesFile, AwkwardKeysAndValuesRoundTripExactly) {
  TempFolder folder;
  PrefMap values = {
      {"", 1},
      {"with space", std::string("a b")},
      {"lines", std::string("one\ntwo\r\nthree\tend\\")},
      {"escape-like", std::string("\\s\\n")},
      {"utf8 ключ", std::string("texto ñ 日本")},
      {"empty", std::string()},
      {"neg", std::numeric_limits<int>::min()},
      {"max", std::numeric_limits<int>::max()},
      {"tenth", 0.1f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", -std::numeric_limits<float>::max()},
      {"inf", std::numeric_limits<float>::infinity()},
  };
  {
    platform::Run run(config_in(folder));
    run.prefs().restore(values);
    ASSERT_TRUE(run.prefs().flush());
  }
  platform::Run restarted(config_in(folder));
  EXPECT_EQ(restarted.prefs().written(), values);
  EXPECT_FALSE(restarted.log().contains("preferences"));
}

TEST(PreferencesFile, InMemoryRestartThroughRestore) {
  platform::Run first;
  first.prefs().set_int("vsync", 0);
  first.prefs().flush();
  first.prefs().set_int("subtitles", 0);
  EXPECT_EQ(first.prefs().flush_count(), 1);

  // After a crash only the flushed values are there; after an orderly stop all are.
  platform::Run after_crash;
  after_crash.prefs().restore(first.prefs().flushed());
  EXPECT_EQ(after_crash.prefs().get_int("vsync", 1), 0);
  EXPECT_FALSE(after_crash.prefs().has("subtitles"));

  platform::Run after_stop;
  after_stop.prefs().restore(first.prefs().written());
  EXPECT_EQ(after_stop.prefs().get_int("subtitles", 1), 0);
}

TEST(PreferencesFile, DamagedFileGivesDefaultsOneLogLineAndIsKept) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string header = "murkmoor-preferences 1\n";
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"foreign header", "<?xml version=\"1.0\"?>\n"},
      {"unknown type", header + "x key 1\n"},
      {"missing value", header + "i key\n"},
      {"integer with junk", header + "i key 12a\n"},
      {"integer out of range", header + "i key 99999999999\n"},
      {"bad real", header + "f key 0.3.5\n"},
      {"bad escape", header + "s key a\\qb\n"},
      {"dangling escape", header + "s key ab\\\n"},
      {"raw tab in a value", header + "s key a\tb\n"},
      {"repeated key", header + "i key 1\ni key 2\n"},
      {"cut-off last line", header + "i key 1\ni other 2"},
      {"binary", std::string("\0\xff\x01\x02", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const auto file = folder.path() / Preferences::kFileName;
    servicestest::write_text(file, c.text);
    {
      platform::Run run(config_in(folder));
      EXPECT_TRUE(run.prefs().written().empty());
      EXPECT_EQ(run.prefs().get_int("key", 5), 5);
      EXPECT_EQ(run.log().count("preferences"), 1);
      run.prefs().set_int("key", 3);  // written, not flushed
    }
    EXPECT_EQ(servicestest::read_text(file), c.text);

    // The next flush replaces the damaged file with a good one.
    platform::Run run(config_in(folder));
    run.prefs().set_int("key", 4);
    ASSERT_TRUE(run.prefs().flush());
    platform::Run again(config_in(folder));
    EXPECT_EQ(again.prefs().get_int("key"), 4);
    EXPECT_FALSE(again.log().contains("preferences"));
  }
}

TEST(PreferencesFile, GoodFileWithWindowsLineEndsIsRead) {
  TempFolder folder;
  servicestest::write_text(folder.path() / Preferences::kFileName,
                           "murkmoor-preferences 1\r\ni a 1\r\ns b x\\sy\r\n");
  platform::Run run(config_in(folder));
  EXPECT_EQ(run.prefs().get_int("a"), 1);
  EXPECT_EQ(run.prefs().get_string("b"), "x y");
}

TEST(PreferencesFile, FailedFlushIsReportedAndKeepsTheStoredView) {
  TempFolder folder;
  // The configuration folder is a plain file, so nothing can be written in it.
  const auto blocked = folder.path() / "not-a-folder";
  servicestest::write_text(blocked, "x");
  RunConfig config;
  config.config_dir = blocked;
  platform::Run run(config);
  run.prefs().set_int("vsync", 0);
  EXPECT_FALSE(run.prefs().flush());
  EXPECT_TRUE(run.prefs().flushed().empty());
  EXPECT_TRUE(run.log().contains("preferences: cannot write"));
}

TEST(PreferencesFile, MissingFolderIsCreatedAtTheFirstFlush) {
  TempFolder folder;
  RunConfig config;
  config.config_dir = folder.path() / "nested" / "config";
  {
    platform::Run run(config);
    EXPECT_FALSE(run.log().contains("preferences"));  // a first start is not damage
    run.prefs().set_int("a", 1);
    ASSERT_TRUE(run.prefs().flush());
  }
  platform::Run run(config);
  EXPECT_EQ(run.prefs().get_int("a"), 1);
}
