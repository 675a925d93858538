/*
 * Checks the table that maps text keys to LocalizedString entries, first by itself and then as the
 * dictionary belonging to a platform::Run. The table tests fill a local table through entry() and
 * Add, then compare what Find, Contains, Keys and Count report about it. The dictionary tests
 * construct a Run first and reach its table through localizedText(), which stays empty until
 * create_localized_text() loads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Localization_dictionary.h"
#include "engine/text/LocalizedTextTable.h"
#include "platform/run.h"

namespace game {
namespace {

using Texts = LocalizedString::Texts;
using Keys = std::vector<std::string_view>;

// Fills the first of the six language slots, the one get_text(0) reads, and leaves the other five
// empty.
LocalizedString entry(std::string_view actor, std::string_view english) {
  return LocalizedString(actor, Texts{english, "", "", "", "", ""});
}

TEST(LocalizedTextTableTest, EmptyTableFindsNothing) {
  const LocalizedTextTable table;
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(table.Keys().empty());
  EXPECT_EQ(table.Find("none"), nullptr);
  EXPECT_FALSE(table.Contains("none"));
}

TEST(LocalizedTextTableTest, KeysKeepTheOrderOfAddition) {
  LocalizedTextTable table;
  for (std::string_view key : {"b", "a", "c", "a_1", "A"})
    ASSERT_TRUE(table.Add(key, entry("", key)));
  // Sorting by bytes would give "A", "a", "a_1", "b", "c", so this order can come only from the
  // additions.
  EXPECT_EQ(table.Keys(), (Keys{"b", "a", "c", "a_1", "A"}));
  EXPECT_EQ(table.Count(), 5);
  ASSERT_NE(table.Find("c"), nullptr);
  // The entry was stored as "c"; get_text raises the first letter when it is read.
  EXPECT_EQ(table.Find("c")->get_text(0), "C");
}

TEST(LocalizedTextTableTest, DuplicateIsRefusedAndChangesNothing) {
  LocalizedTextTable table;
  ASSERT_TRUE(table.Add("b", entry("foxy", "first")));
  ASSERT_TRUE(table.Add("a", entry("", "x")));
  // Taken before the refused Add, so the later comparison shows that the entry was neither
  // replaced nor moved.
  const LocalizedString* first = table.Find("b");

  EXPECT_FALSE(table.Add("b", entry("walrus", "second")));

  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Keys(), (Keys{"b", "a"}));
  EXPECT_EQ(table.Find("b"), first);
  EXPECT_EQ(first->get_actor(), "foxy");
  EXPECT_EQ(first->get_text(0), "First");
}

TEST(LocalizedTextTableTest, KeysCompareExactly) {
  LocalizedTextTable table;
  ASSERT_TRUE(table.Add("btn_LOAD", entry("", "LOAD GAME")));
  const struct {
    std::string_view key;
    bool present;
  } cases[] = {
      {"btn_LOAD", true},   {"btn_load", false}, {"BTN_LOAD", false}, {" btn_LOAD", false},
      {"btn_LOAD ", false}, {"btn_LOA", false},  {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.Contains(c.key), c.present) << "'" << c.key << "'";
    EXPECT_EQ(table.Find(c.key) != nullptr, c.present) << "'" << c.key << "'";
  }
  // Keys that differ only in case are distinct keys.
  EXPECT_TRUE(table.Add("btn_load", entry("", "other")));
  EXPECT_EQ(table.Find("btn_LOAD")->get_text(0), "LOAD GAME");
  // The empty text is a key like any other.
  EXPECT_TRUE(table.Add(std::string_view{}, entry("", "empty")));
  // The key was added as a default string_view, whose data pointer is null, while "" has a real
  // pointer and length zero. Both must count as the same key.
  EXPECT_TRUE(table.Contains(""));
  EXPECT_FALSE(table.Add("", entry("", "again")));
}

TEST(LocalizedTextTableTest, FoundEntryStaysValidWhileTheTableGrows) {
  LocalizedTextTable table;
  ASSERT_TRUE(table.Add("early", entry("gio", "early")));
  const LocalizedString* early = table.Find("early");
  std::vector<std::string> keys;
  // Enough additions to make a growing container reallocate many times; an entry stored directly
  // in a vector would move and leave the early pointer dangling.
  for (int i = 0; i < 5000; ++i) keys.push_back("key_" + std::to_string(i));
  for (const std::string& key : keys) ASSERT_TRUE(table.Add(key, entry("", "x")));
  EXPECT_EQ(table.Find("early"), early);
  EXPECT_EQ(early->get_actor(), "gio");
  EXPECT_EQ(table.Count(), 5001);
  EXPECT_EQ(table.Keys().back(), "key_4999");
}

TEST(LocalizedTextTableTest, TableOwnsItsKeys) {
  LocalizedTextTable table;
  {
    // Too long for the usual small-string buffer. The characters are overwritten and the string
    // then destroyed, so a table that kept a mere view would no longer find the key.
    std::string key = "temporary_key_longer_than_a_short_string";
    ASSERT_TRUE(table.Add(key, entry("", "x")));
    key.assign(key.size(), '#');
  }
  EXPECT_TRUE(table.Contains("temporary_key_longer_than_a_short_string"));
  EXPECT_EQ(table.Keys().front(), "temporary_key_longer_than_a_short_string");
}

TEST(LocalizationDictionaryTest, EachRunStartsWithAnEmptyTable) {
  {
    // The inner block ends this run before the next one starts, so entries loaded here must not
    // show up there.
    platform::Run run;
    EXPECT_EQ(Localization_dictionary::localizedText().Count(), 0);
    EXPECT_FALSE(Localization_dictionary::localizedText().Contains("none"));
    ASSERT_TRUE(Localization_dictionary::create_localized_text().ok);
    EXPECT_GT(Localization_dictionary::localizedText().Count(), 0);
  }
  platform::Run next;
  EXPECT_EQ(Localization_dictionary::localizedText().Count(), 0);
  EXPECT_TRUE(Localization_dictionary::localizedText().Keys().empty());
  EXPECT_EQ(Localization_dictionary::localizedText().Find("btn_LOAD"), nullptr);
}

TEST(LocalizationDictionaryTest, TableIsTheSameObjectThroughoutTheRun) {
  platform::Run run;
  // Taken before loading: a reference obtained early must still reach the loaded entries.
  LocalizedTextTable* before = &Localization_dictionary::localizedText();
  ASSERT_TRUE(Localization_dictionary::create_localized_text().ok);
  EXPECT_EQ(&Localization_dictionary::localizedText(), before);
}

}  // namespace
}  // namespace game
