// Text lookup and the spoken-line builders, on a small table of their own.
#include <gtest/gtest.h>

#include <set>

#include "engine/names/constNames.h"
#include "engine/text/Localization_dictionary.h"
#include "support/game_fixture.h"

namespace {

using game::LocalizedString;
using game::root;

// Checks how a key becomes a shown text, a speaker and a list of spoken lines. Lookup takes the
// text of the selected language, falls back to English and raises the first letter, while the
// actor stored with the entry decides who speaks. The builders write their lines to the root's
// shared talk_items, and a call with nothing to say leaves the previous list there. Tests
// therefore read that list after each call, and some rely on what the call before it left behind.
class TextTest : public testkit::GameTest {
 protected:
  void SetUp() override {
    add_entry("none", "t", {"", "", "", "", "", ""});
    add_entry("door", "t", {"door", "", "", "porte", "", ""});
    // The first letter is an e with an acute accent, two bytes in UTF-8. Raising it has to change
    // the whole character, from C3 A9 to C3 89; working on the first byte alone would not do.
    add_entry("elan", "t", {"\xC3\xA9lan", "", "", "", "", ""});
    add_entry("hello", "t",
              {"hi", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "", "", "", ""});
    add_entry("one", "t", {"a", "", "", "", "", ""});
    add_entry("mayor_line", "mayor", {"Welcome", "", "", "", "", ""});
    add_entry("inv_line", "inv", {"a fine cane", "", "", "", "", ""});
    add_entry("plain", "", {"x", "", "", "", "", ""});
    add_entry("item", "inv", {"an item", "", "", "", "", ""});
    // item_1 exists beside item, so that the description test can show which of the two is used.
    for (const char* k : {"series_1", "series_2", "series_3", "item_1"}) add_entry(k, "t", {"s"});
    // 150 entries go past the 100 at which a series is cut off.
    for (int i = 1; i <= 150; ++i) add_entry("long_" + std::to_string(i), "t", {"l"});
  }
  void add_entry(const std::string& key, const char* actor, LocalizedString::Texts texts) {
    ASSERT_TRUE(
        game::Localization_dictionary::localizedText().Add(key, LocalizedString(actor, texts)));
  }
  std::vector<std::string> keys_spoken() const {
    std::vector<std::string> out;
    for (const auto& line : game::root::state().talk_items) out.push_back(line.dialog);
    return out;
  }
};

TEST_F(TextTest, LookupFallsBackToEnglishAndUpperCasesTheFirstLetter) {
  struct Case {
    int language;
    const char* key;
    const char* shown;
  };
  const Case cases[] = {
      {2, "door", "Door"},         // Spanish empty: English
      {3, "door", "Porte"},        // French
      {0, "elan", "\xC3\x89lan"},  // Latin letter outside ASCII
      {1, "hello", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},  // Cyrillic
      {0, "one", "A"},                                                   // a one-letter text whole
      {5, "none", ""},  // the empty text stays empty
      {0, "missing", "???"},
  };
  for (const Case& c : cases) {
    g().language_selected = c.language;
    EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key << " in " << c.language;
  }
  // With this flag the key itself is returned, without a capital and whether or not it has an
  // entry.
  g().debug_localization = true;
  EXPECT_EQ(root::get_localized_text("missing"), "missing");
  EXPECT_EQ(root::get_localized_text("door"), "door");
  EXPECT_EQ(root::get_destination_name("door"), "door");
}

TEST_F(TextTest, SpeakersComeFromTheSceneOrAreThePlayer) {
  // Only the stored name is read here, so neither a player nor a scene is needed; an unknown key
  // gives "cid".
  EXPECT_EQ(root::get_localized_text_actor("missing"), "cid");
  EXPECT_EQ(root::get_localized_text_actor("mayor_line"), "mayor");
  EXPECT_EQ(root::lookup_for_actor("inv_line"), nullptr) << "no player: no speaker";

  auto* player = add_player();
  auto* mayor = add<testkit::RecordingSpeaker>("mayor");
  // This map links the actor name in the table to a speaker in the scene. A name not found in it,
  // such as the "t" of door, falls back to the player.
  g().scene_actors["mayor"] = mayor;
  EXPECT_EQ(root::lookup_for_actor("mayor_line"), mayor);
  for (const char* key : {"door", "plain", "missing"})
    EXPECT_EQ(root::lookup_for_actor(key), player) << key;

  // For an entry whose actor is "inv" the lookup has a side effect: it puts the shown text on the
  // player's Inv_diags. Two lookups still leave one copy there.
  root::lookup_for_actor("inv_line");
  root::lookup_for_actor("inv_line");
  EXPECT_EQ(player->Inv_diags(), std::vector<std::string>{"A fine cane"});

  mayor->object().destroy();
  // The map still has its "mayor" entry after the object is gone, so the lookup must notice that
  // the speaker no longer exists.
  frames(1);
  EXPECT_EQ(root::lookup_for_actor("mayor_line"), player) << "a speaker gone with its scene";
}

TEST_F(TextTest, DescriptionsSpeakTheKeyOrItsNumberedSeries) {
  add_player();
  struct Case {
    const char* id;
    int count;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"door", 0, {"door"}},
      {"series", 3, {"series_1", "series_2", "series_3"}},
      {"item", 0, {"item"}},  // the key itself wins over its series
  };
  for (const Case& c : cases) {
    // A count of 0 means the key itself has a text, a positive count is the length of the series,
    // and -1 means neither was found. For "series" and "_" the keys are series_1, series_2 and
    // series_3.
    EXPECT_EQ(root::get_item_desc_count(c.id, "_"), c.count) << c.id;
    EXPECT_TRUE(root::create_description_monologue(c.id, "_")) << c.id;
    EXPECT_EQ(keys_spoken(), c.lines) << c.id;
  }
  // Counting stops at 100, so of the 150 entries the last one spoken is long_100.
  EXPECT_EQ(root::get_item_desc_count("long", "_"), 100);
  root::create_description_monologue("long", "_");
  EXPECT_EQ(keys_spoken().size(), 100u);
  EXPECT_EQ(keys_spoken().back(), "long_100");

  EXPECT_EQ(root::get_item_desc_count("nothing", "_"), -1);
  EXPECT_FALSE(root::create_description_monologue("nothing", "_"));
  EXPECT_EQ(keys_spoken().size(), 100u) << "the last list stays";
}

TEST_F(TextTest, MonologuesBuildSkippableTalkLinesForTheirSpeakers) {
  auto* player = add_player();
  auto* mayor = add<testkit::RecordingSpeaker>("mayor");
  g().scene_actors["mayor"] = mayor;

  root::create_player_monologe({"door", "mayor_line"});
  // The two lines are indexed below, so a shorter list has to stop the test here.
  ASSERT_EQ(g().talk_items.size(), 2u);
  EXPECT_EQ(g().talk_items[0].actor.get(), player);
  EXPECT_EQ(g().talk_items[1].actor.get(), mayor);
  for (const game::Talk_item& line : g().talk_items) {
    EXPECT_EQ(line.talk_animation, "talk");
    EXPECT_TRUE(line.skip_able);
    EXPECT_EQ(line.time, 5.0f);
  }

  // With an empty list the second argument is spoken as a single line. The entry's actor is the
  // mayor, who is in the scene, yet this form does not look the speaker up.
  root::create_player_monologe({}, "mayor_line");
  ASSERT_EQ(keys_spoken(), std::vector<std::string>{"mayor_line"});
  EXPECT_EQ(g().talk_items[0].actor.get(), player) << "a one-liner is always the player's";

  for (const char* none : {"none", ""}) {
    root::create_player_monologe({}, none);
    EXPECT_EQ(keys_spoken(), std::vector<std::string>{"mayor_line"}) << "nothing spoken";
  }
}

TEST_F(TextTest, CatTextsAreDrawnFromTheFour) {
  std::set<std::string> seen;
  // The text is drawn at random. If the four are equally likely, the chance of missing one in 200
  // draws is about 4 times 0.75 to the power of 200, which is practically zero.
  for (int i = 0; i < 200; ++i) seen.insert(root::get_cat_text("anything"));
  EXPECT_EQ(seen, (std::set<std::string>(game::constNames::cat_texts.begin(),
                                         game::constNames::cat_texts.end())));
}

TEST_F(TextTest, LanguageChangesStayWithinTheLanguagesThereAre) {
  struct Case {
    int asked, text, voice;
  };
  // 4 is a text language, but there are only two voices, so the voice goes to 0. 6 and -1 lie
  // outside 0 to 5 and set both to 0.
  for (Case c : {Case{1, 1, 1}, Case{4, 4, 0}, Case{6, 0, 0}, Case{-1, 0, 0}}) {
    root::change_language(c.asked);
    EXPECT_EQ(g().language_selected, c.text) << c.asked;
    EXPECT_EQ(g().voice_selected, c.voice) << c.asked;
  }
}

}  // namespace
