// Every text key of interlude II and chapter III is used by a shipped scene or
// template, or by the game's code: the keys of Dan's house, the underworld's
// places and the Romeros' jail among the objects and items, and those of the
// talking door, the underworld's characters, the further items with the ghost
// book and the underworld's door labels among the conversations (by their
// places in the text table; the demon slots' recorded message is the final
// act's). A key counts as used when it is written out, when it is one of a
// numbered series whose stem is written out, or when it is an item's
// description or refusal built from the item's own key. The few left over are
// listed with why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/text_key_usage.h"

namespace {

using text_key_usage::quoted_texts;
using text_key_usage::table_keys;

std::vector<std::string> chapter_keys() {
  const std::vector<std::string> table = table_keys();
  std::vector<std::string> keys;
  auto places = [&](std::size_t first, std::size_t last) {
    for (std::size_t n = first; n <= last && n <= table.size(); ++n) keys.push_back(table[n - 1]);
  };
  places(1148, 1815);  // Dan's house, the underworld, the jail: objects and items
  places(3546, 3861);  // Dan and the door, the ghost explorer and the portal gate
  places(3891, 4548);  // the underworld's characters, further items, door labels
  return keys;
}

// Written out, a numbered series' key, or an item's description or refusal.
bool used(const std::string& key, const std::set<std::string>& quoted) {
  return text_key_usage::used(key, quoted, {"_desc", "_generic_no_"});
}

TEST(UnderworldKeys, AreUsedBySceneOrCodeButTheFewWithTheirReasons) {
  ASSERT_EQ(table_keys().size(), 4915u) << "the places below assume the whole table";
  const std::map<std::string, std::string> left = {
      {"rino_pic_item_letter", "the bare photo and the letter are no recipe; no refusal names it"},
      {"card_real_name", "nothing renames the card once the merchant has read it"},
      {"diam_vodka_grab_1", "the served vodka's end line is the series' second"},
      {"diam_vodka_notalk", "a served drink gets its name, look and end lines, no talk refusal"},
      {"hammer_and_nails_cant", "Beto refuses the hammer and nails with his own line"},
      {"drag_door_nograb", "the bar's back door refuses with the two cid_cant_enter_drag lines"},
      {"rom_prision", "no door leads into the cell: the player stays outside it"},
      {"dh_door_2b1xcdone_1", "the door's tree has no row that confirms the serial code"},
      {"dh_door_2b1xc_yes_1", "the door's tree asks no yes-or-no question"},
      {"dh_door_2b1xc_no_1", "the door's tree asks no yes-or-no question"},
      {"paulo_a_1", "Paulo's tree starts its rows at b, the rum"},
      {"beto_introc_1", "Beto's tree starts with two openings, the first and the second"},
      {"beto_introc_2", "Beto's tree starts with two openings, the first and the second"},
      {"beto_introc_3", "Beto's tree starts with two openings, the first and the second"},
  };
  const std::set<std::string> quoted = quoted_texts();
  std::vector<std::string> unused;
  for (const std::string& key : chapter_keys())
    if (!used(key, quoted)) unused.push_back(key);
  std::vector<std::string> expected;
  for (const auto& [key, why] : left) expected.push_back(key);
  EXPECT_THAT(unused, ::testing::UnorderedElementsAreArray(expected));
}

}  // namespace
