// The game-services ids and the store page address as configuration: the
// shipped files, and what bad files give.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "frontend/achievements/achievements_config.h"
#include "frontend/achievements/registered_achievements.h"
#include "frontend/rating/store_page.h"
#include "platform/core/log.h"
#include "support/test_names.h"

namespace {

// Feeds two JSON readers the shipped files under content, then broken ones written to the
// temporary directory. Both readers take a path and a log and report trouble there:
// achievements_config::read still returns a config, whose id_of gives an empty text for an
// unusable id, while store_page::read_address returns no value. The broken files carry the process
// id in their path, so test processes running side by side do not overwrite each other.
const std::filesystem::path kContent = std::filesystem::path(MURKMOOR_SOURCE_DIR) / "content";

TEST(AchievementsConfig, TheShippedFileGivesEveryRegisteredAchievementItsOwnId) {
  platform::Log log;
  game::achievements_config config =
      game::achievements_config::read(kContent / "config" / "achievements.json", log);
  // front() is evaluated only when the expectation fails, so it is not called on an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  std::set<std::string> ids;
  // Walks the registered names, not the file's entries, so a name registered without an id fails
  // here; insert reports false for an id already seen.
  for (std::string_view name : game::kRegisteredAchievements) {
    std::string id = config.id_of(name);
    EXPECT_FALSE(id.empty()) << name;
    EXPECT_TRUE(ids.insert(id).second) << name << " shares its id";
  }
}

TEST(StorePage, TheShippedFileGivesTheMarketAddress) {
  platform::Log log;
  std::optional<std::string> address =
      game::store_page::read_address(kContent / "config" / "store_page.json", log);
  ASSERT_TRUE(address);
  EXPECT_TRUE(address->starts_with("market://details?id=")) << *address;
  // The prefix alone would pass the line above, so something must follow it.
  EXPECT_GT(address->size(), std::string("market://details?id=").size());
}

struct BadFile {
  const char* what;
  std::optional<std::string> text;  // none: no file
  const char* logged;
};

class BadConfig : public ::testing::TestWithParam<BadFile> {
 protected:
  std::filesystem::path write() {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("murkmoor_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "config.json";
    // The cases may share one process and so one path; without this the missing-file case could
    // find the text of an earlier case.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the path is returned.
    if (GetParam().text) std::ofstream(file) << *GetParam().text;
    return file;
  }
};

TEST_P(BadConfig, IsLoggedAndLeavesTheIdsEmpty) {
  platform::Log log;
  game::achievements_config config = game::achievements_config::read(write(), log);
  EXPECT_TRUE(log.contains(GetParam().logged)) << GetParam().what;
  EXPECT_EQ(config.id_of("Weak"), "");
}

// In each row "Weak" has no usable id: in the number row it is present as 7, and in the last row
// the file names only Hello.
INSTANTIATE_TEST_SUITE_P(
    Files, BadConfig,
    ::testing::Values(BadFile{"missing", std::nullopt, "cannot be read"},
                      BadFile{"not JSON", "{\"google_play_games_ids\": {", "not valid JSON"},
                      BadFile{"no section", "{\"ids\": {}}", "has no object"},
                      BadFile{"a number for an id", "{\"google_play_games_ids\": {\"Weak\": 7}}",
                              "is not a text"},
                      BadFile{"a name left out", "{\"google_play_games_ids\": {\"Hello\": \"h\"}}",
                              "has no id for LoverOfSecrets"}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

TEST(AchievementsConfig, ANameThatIsNotRegisteredIsReported) {
  platform::Log log;
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("murkmoor_config_extra_" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << "{\"google_play_games_ids\": {\"EndCh1\": \"x\", \"Weak\": \"w\"}}";
  game::achievements_config config = game::achievements_config::read(file, log);
  // Removed before the checks: the config has to hold its ids itself, not go back to the file.
  std::filesystem::remove(file);
  EXPECT_TRUE(log.contains("not registered: EndCh1"));
  EXPECT_EQ(config.id_of("Weak"), "w");
}

struct BadStorePage {
  const char* what;
  std::optional<std::string> text;
};

class BadStorePageConfig : public ::testing::TestWithParam<BadStorePage> {};

TEST_P(BadStorePageConfig, OpensNothingAndSaysSo) {
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("murkmoor_store_page_" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  if (GetParam().text) std::ofstream(file) << *GetParam().text;
  platform::Log log;
  EXPECT_FALSE(game::store_page::read_address(file, log)) << GetParam().what;
  EXPECT_TRUE(log.contains("the store page cannot be opened")) << GetParam().what;
  std::filesystem::remove(file);
}

// An empty package id counts as bad too, although the file is valid JSON and the value is a text.
INSTANTIATE_TEST_SUITE_P(Files, BadStorePageConfig,
                         ::testing::Values(BadStorePage{"missing", std::nullopt},
                                           BadStorePage{"not JSON", "package_id"},
                                           BadStorePage{"empty id", "{\"package_id\": \"\"}"},
                                           BadStorePage{"not a text", "{\"package_id\": 3}"}),
                         [](const auto& info) { return testkit::test_name(info.param.what); });

}  // namespace
