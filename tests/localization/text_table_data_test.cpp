/*
 * Fills the game's text table and holds the result to fixed facts: the number and order of its
 * keys, chosen texts in six languages, and who speaks which line. The fixture fills the table
 * before each test, and the tests then read it through helpers that turn a missing key into a
 * failure. Counts and positions cover the whole table, so adding, removing or moving a single
 * entry means updating the numbers here too. Listed positions count from 1, while the key list is
 * indexed from 0.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Localization_dictionary.h"
#include "platform/run.h"
#include "story_cutscenes/endings/credits_people.h"

namespace game {
namespace {

// The whole table: 4904 entries with an English text and the 11 without one that are listed
// further down.
constexpr int kEntries = 4915;
// Indices into the six texts, whose order is English, Russian, Spanish, French, German, Italian.
constexpr int kEnglish = 0;
constexpr int kItalian = 5;

// The table must be empty when each test begins, since filling it a second time is refused at the
// first key.
class FilledTextTable : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto result = Localization_dictionary::create_localized_text();
    // A fatal failure here keeps the test body from running, so no test goes on with a table that
    // is only partly filled.
    ASSERT_TRUE(result.ok) << "refused " << result.refused_key;
  }

  LocalizedTextTable& table() { return Localization_dictionary::localizedText(); }

  // Never returns null or throws for a missing key: it records a failure and hands back an entry
  // without texts, so the test carries on and can report further keys. That entry is static
  // because the caller receives a reference that must outlive this call.
  const LocalizedString& at(std::string_view key) {
    const LocalizedString* found = table().Find(key);
    if (found == nullptr) {
      ADD_FAILURE() << "missing key " << key;
      static const LocalizedString kMissing(LocalizedString::Texts{});
      return kMissing;
    }
    return *found;
  }

  // Gathers what a player would see in each language, so empty texts have already fallen back to
  // English. Each language looks the key up again, and a missing key is therefore reported six
  // times.
  std::vector<std::string> texts(std::string_view key) {
    std::vector<std::string> out;
    for (int language = 0; language < LocalizedString::kLanguageCount; ++language) {
      out.push_back(at(key).get_text(language));
    }
    return out;
  }

  platform::Run run_;
};

using Six = std::vector<std::string>;

TEST_F(FilledTextTable, HoldsEveryEntryInFillOrder) {
  const std::vector<std::string_view> keys = table().Keys();
  // These two checks stop the test on a mismatch, because the places below index the key list up
  // to 4914 without a further check.
  ASSERT_EQ(table().Count(), kEntries);
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(kEntries));
  const struct {
    int position;  // 1-based place in the fill
    std::string_view key;
  } places[] = {
      {1, "none"},
      {2, "id_1"},
      {3, "intro_movie_narrator_1"},
      {19, "cred_1"},
      {2012, "vigo_c_5"},
      {2013, "cid_gen_1"},
      {4708, "basement_key_generic_no_1"},
      {4817, "ghost_book_generic_no_1"},
      {4913, "rate_no"},
      {4914, "rate_message_font_size"},
      {4915, "difficulty_mode"},
  };
  for (const auto& p : places) EXPECT_EQ(keys[p.position - 1], p.key) << "position " << p.position;
}

TEST_F(FilledTextTable, KeepsTheListedOrderOfOddSeries) {
  const std::vector<std::string_view> keys = table().Keys();
  // Gives the index of a key counted from 0, or -1 together with a recorded failure when the key
  // is missing.
  auto position = [&](std::string_view key) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return static_cast<long>(i);
    }
    ADD_FAILURE() << "missing key " << key;
    return -1L;
  };
  // Each row lists keys that must stand directly one after another in the fill. The order is not
  // always that of their numbers: in the first row _3 follows _1 and comes before _2, so sorting
  // the table would break this.
  const std::vector<std::vector<std::string_view>> runs = {
      {"mayor_kick_out_cid_movie_1", "mayor_kick_out_cid_movie_3", "mayor_kick_out_cid_movie_2",
       "mayor_kick_out_cid_movie_4"},
      {"diag_monggrav_h_1", "diag_monggrav_h_3", "diag_monggrav_h_2", "diag_monggrav_h_4",
       "diag_monggrav_h_5"},
      {"giovact2_d_1", "giovact2_dno_2", "giovact2_d_2", "giovact2_d_3"},
      {"tabern_ending_1", "tabern_ending_2", "tabern_ending_2_1", "tabern_ending_3",
       "tabern_ending_4"},
  };
  for (const auto& run : runs) {
    for (std::size_t i = 1; i < run.size(); ++i) {
      EXPECT_EQ(position(run[i]), position(run[i - 1]) + 1) << run[i - 1] << " then " << run[i];
    }
  }
  // Here only the relative order counts, and other keys may stand in between.
  EXPECT_LT(position("fountain_exam"), position("fountain_exam_1"));
  EXPECT_LT(position("fountain_exam_1"), position("fountain_exam_2"));
}

TEST_F(FilledTextTable, KeysAreWordsAndNeverDifferOnlyInCase) {
  // Holds every key in lower case. An insert that finds its value already there means that two
  // keys differ only in case.
  std::set<std::string> folded;
  for (std::string_view key : table().Keys()) {
    ASSERT_FALSE(key.empty());
    std::string lower;
    for (char c : key) {
      // The cast matters because isalnum and tolower are undefined for negative values, which a
      // plain char can hold for bytes outside ASCII.
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << key;
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(folded.insert(lower).second) << "case-only twin of " << key;
  }
  // Irregular spellings that have to stay as they are: mixed case, a trailing or doubled
  // underscore, a number without its underscore. Lookups are exact, so a tidied key would no
  // longer be found under these names.
  for (std::string_view key :
       {"btn_LOAD", "opt_WINDOWED", "opt_VSYNC", "Pigeon_talk_3", "imp_ID_12", "dart_board_",
        "town_alley_ruffo_", "sotano_castle_trapdoor_mechanism__add_cogs", "generic_no0"}) {
    EXPECT_TRUE(table().Contains(key)) << key;
  }
}

TEST_F(FilledTextTable, LetterCaseAndBlanksMatter) {
  EXPECT_TRUE(table().Contains("btn_LOAD"));
  EXPECT_EQ(at("btn_LOAD").get_text(kEnglish), "LOAD GAME");
  for (std::string_view key : {"btn_load", "BTN_LOAD", " btn_LOAD", "btn_LOAD "}) {
    EXPECT_FALSE(table().Contains(key)) << "'" << key << "'";
  }
}

TEST_F(FilledTextTable, SecondFillFailsAtTheFirstKeyAndChangesNothing) {
  const std::vector<std::string_view> before = table().Keys();
  // The address is kept, not just the text, so that the last check can show the entry was neither
  // replaced nor moved by the refused fill.
  const LocalizedString* none = table().Find("none");

  const auto again = Localization_dictionary::create_localized_text();

  EXPECT_FALSE(again.ok);
  // "none" is the first key of the fill, so the refusal comes before anything could be added.
  EXPECT_EQ(again.refused_key, "none");
  EXPECT_EQ(table().Count(), kEntries);
  EXPECT_EQ(table().Keys(), before);
  EXPECT_EQ(table().Find("none"), none);
}

// Covers entries that are easily mistaken for errors: numbers kept as text, a single blank, and a
// text in one language only. The Spanish-only entry reads as empty elsewhere because the fallback
// goes to English alone, which is empty too.
TEST_F(FilledTextTable, SpecialValues) {
  const struct {
    std::string_view key;
    Six shown;  // English, Russian, Spanish, French, German, Italian
  } cases[] = {
      {"id_1", {"English", "Russian", "Spanish", "French", "Deutsch", "Italian"}},
      {"rate_message_font_size", {"45", "55", "55", "55", "45", "40"}},
      {"cid_wakes_up", {"", "", "Spanish", "", "", ""}},
      {"town_alley_dog_door_cross_2", {" ", " ", " ", " ", " ", " "}},
      {"dh_door_2b_1", Six(6, "2")},
      {"dh_door_2b1xc1_1", Six(6, "1")},
      {"dh_door_2b1xc2_1", Six(6, "2")},
      {"dh_door_2b1xc3_1", Six(6, "3")},
      {"dh_door_2b1xc4_1", Six(6, "4")},
      {"dh_door_2a_1", Six(6, "1")},
      {"dh_door_2a1_1", Six(6, "1")},
      {"dh_door_2a2_1", Six(6, "2")},
      {"dh_door_2a2_no1_1", Six(6, "1")},
      {"dh_door_2a2_no2_1", Six(6, "2")},
      {"dh_door_2a2_no3_1", Six(6, "3")},
      {"dh_door_2a2_yes_q", Six(6, "4")},
      {"dh_door_2a3_1", Six(6, "3")},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(c.key), c.shown) << c.key;
  // A blank counts as a text, so Italian shows it and does not fall back to English.
  EXPECT_EQ(at("town_alley_dog_door_cross_1").get_text(kItalian), " ");
  EXPECT_EQ(at("id_1").get_actor(), "t");
  EXPECT_EQ(at("rate_message_font_size").get_actor(), "");
  EXPECT_EQ(at("cid_wakes_up").get_actor(), "cid");
}

TEST_F(FilledTextTable, InterfaceLabels) {
  const struct {
    std::string_view key;
    std::string_view english;
  } cases[] = {
      {"btn_newgame", "NEW GAME"},
      {"btn_LOAD", "LOAD GAME"},
      {"opt_yes", "YES"},
      {"use", "Use"},
      {"grab", "Grab"},
      {"lookat", "Look at"},
      {"talkto", "Talk to"},
      {"with", "With"},
      {"exam", "Examine"},
      {"loading_text", "LOADING..."},
      {"rate_it", "Rate it"},
      {"rate_later", "Later"},
      {"rate_no", "No, thanks"},
      {"giovact2_d1_6", "And…"},
  };
  // get_text raises the first letter, so these checks do not tell a stored "use" from "Use". The
  // rest of each label must match exactly.
  for (const auto& c : cases) EXPECT_EQ(at(c.key).get_text(kEnglish), c.english) << c.key;
}

// An entry may have a speaker and no words. Six empty results prove that all six stored texts are
// empty, since any one of them would show in its own language.
TEST_F(FilledTextTable, EntriesWithoutAnyText) {
  const struct {
    std::string_view key;
    std::string_view speaker;
  } cases[] = {
      {"none", "t"},
      {"town_alley_ruffo_reload", "dog"},
      {"cafe_muerte_desc_2", "inv"},
      {"diag_monggrav_h_3", "moongose"},
      {"diag_missj_a_5", "missj"},
      {"diag_missj_a_replace_3", "missj"},
      {"martine_mint_4", "martine"},
      {"martine_mint_9", "martine"},
      {"gamblers_sausage_7", "frank"},
      {"bob_b1_4", "bob"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts(c.key), Six(6, "")) << c.key;
    EXPECT_EQ(at(c.key).get_actor(), c.speaker) << c.key;
  }
}

TEST_F(FilledTextTable, EveryOtherEntryHasAnEnglishText) {
  // The entries with no text at all, and the voice key whose only text is Spanish.
  const std::set<std::string_view> silent = {"none",
                                             "town_alley_ruffo_reload",
                                             "cafe_muerte_desc_2",
                                             "diag_monggrav_h_3",
                                             "diag_missj_a_5",
                                             "diag_missj_a_replace_3",
                                             "martine_mint_4",
                                             "martine_mint_9",
                                             "gamblers_sausage_7",
                                             "bob_b1_4",
                                             "cid_wakes_up"};
  std::set<std::string_view> without_english;
  int with_english = 0;
  for (std::string_view key : table().Keys()) {
    if (at(key).get_text(kEnglish).empty())
      without_english.insert(key);
    else
      ++with_english;
  }
  // Comparing whole sets works both ways: it catches an entry that lost its English text as well
  // as a listed one that gained it.
  EXPECT_EQ(without_english, silent);
  EXPECT_EQ(with_english, 4904);
}

// The player falls with his own cry in the hall and picks his own last words at the
// door, so one line moved from Vigo to the player.
TEST_F(FilledTextTable, SpeakerTotals) {
  // Each entry has exactly one speaker, possibly the empty one, so these counts add up to 4915.
  // Giving a line to another speaker changes two of them, one down and one up.
  const std::map<std::string, int> expected = {
      {"", 2444},        {"cid", 669},     {"door", 146},   {"foxy", 139},       {"t", 125},
      {"moongose", 113}, {"walrus", 75},   {"imp", 71},     {"dark", 67},        {"gio", 64},
      {"pedro", 60},     {"pig", 60},      {"vigo", 52},    {"bob", 48},         {"missj", 45},
      {"toad", 44},      {"spider", 44},   {"jack", 43},    {"jeff", 41},        {"merk", 40},
      {"martine", 37},   {"dan", 35},      {"mayor", 34},   {"ghost", 32},       {"frank", 30},
      {"betsy", 29},     {"vm", 29},       {"dom", 28},     {"rino", 27},        {"tito", 26},
      {"croc", 26},      {"gill", 25},     {"jeffrey", 24}, {"beto", 23},        {"paulo", 22},
      {"steve", 22},     {"jessy", 18},    {"voice", 15},   {"voice2", 11},      {"window", 6},
      {"dog", 4},        {"jean", 3},      {"gerard", 2},   {"bernard", 2},      {"horse", 2},
      {"inv", 2},        {"vigo_book", 2}, {"demons", 2},   {"kitchen_door", 1}, {"pidgeon", 1},
      {"woods", 1},      {"vent", 1},      {"hole", 1},     {"pelican", 1},      {"gost", 1},
  };
  std::map<std::string, int> actual;
  for (std::string_view key : table().Keys()) ++actual[std::string(at(key).get_actor())];
  EXPECT_EQ(actual, expected);
}

// Scenes and conversations rely on who says these lines.
TEST_F(FilledTextTable, SpeakersThatScenesRelyOn) {
  // A row stands for consecutive keys: "vigo_b_" with first 3 and four speakers covers vigo_b_3 to
  // vigo_b_6. The endch1_ series takes two rows, 1 to 12 and 14 to 22, and leaves number 13
  // unchecked. An empty string means that the entry names no speaker.
  const struct {
    std::string_view stem;
    int first;
    std::vector<std::string_view> speakers;  // of stem + first, stem + (first + 1), ...
  } series[] = {
      {"rom_intro_", 1, {"", "", "walrus", "", "", "",       "foxy", "foxy",
                         "", "", "",       "", "", "walrus", "foxy", "moongose",
                         "", "", "",       "", "", "",       "",     ""}},
      {"endch1_", 1, {"", "", "", "", "", "vigo", "vigo", "", "", "vigo", "vigo", "vigo"}},
      {"endch1_", 14, {"", "vigo", "vigo", "vigo", "vigo", "", "", "", ""}},
      {"cid_vigo_front_", 1, {"", "vigo", "vigo", "vigo", "", "", "", "vigo", "", "vigo"}},
      // The last choice at the door is the player's, and so is his cry in the hall.
      {"cid_vigo_front_d2_", 1, {"", "vigo", ""}},
      {"darkalb_fsttime_", 1, {"dark", "dark", "dark", "",     "dark", "dark", "", "dark",
                               "jean", "dark", "dark", "",     "dark", "",     "", "",
                               "dark", "dark", "dark", "dark", "dark", "jean", "", "dark"}},
      {"mayor_kick_out_cid_movie_", 1, {"cid", "mayor", "cid", "mayor"}},
      {"martine_mint_",
       1,
       {"martine", "", "", "martine", "martine", "martine", "martine", "martine", "martine",
        "martine", "martine", "", "martine", "", "martine", ""}},
      {"gamblers_sausage_", 1, {"frank", "dom", "", "", "frank", "dom", "frank", "frank"}},
      {"gamblers_dice_", 1, {"dom", "", "frank"}},
      {"gamblers_sugar_", 1, {"dom", "", "frank", "", "dom", "dom", "dom", "", "dom", ""}},
      {"were_bone_", 1, {"", "jack", "jack", "jack", ""}},
      {"were_bone2_", 1, {"jack", "jack", "", "jack"}},
      {"pedro_item_coat_", 1, {"pedro", "pedro", "pedro", "", "pedro", ""}},
      {"missj_scared_", 1, {"missj", "", "missj", "missj"}},
      {"town_alley_dog_door_cross_", 1, {"cid", "dog", "cid", "cid"}},
      {"foxy_item_rabitf_", 1, {"foxy", "foxy", "", ""}},
      {"foxy_item_wallet_", 1, {"foxy", "", "", ""}},
      {"foxy_item_gorescue_", 1, {"foxy", "foxy", "foxy", "foxy", "", ""}},
      {"vigo_a_", 1, {"vigo", ""}},
      {"vigo_b_", 3, {"vigo", "", "vigo", ""}},
      {"vigo_c_", 1, {"vigo", "", "vigo", "", "vigo"}},
  };
  for (const auto& s : series) {
    for (std::size_t i = 0; i < s.speakers.size(); ++i) {
      const std::string key = std::string(s.stem) + std::to_string(s.first + static_cast<int>(i));
      EXPECT_EQ(at(key).get_actor(), s.speakers[i]) << key;
    }
  }
}

TEST_F(FilledTextTable, CreditedPeople) {
  // A set, because the same person may be credited in several sections and voice roles but has to
  // count once. The names themselves are the keys looked up in the table.
  std::set<std::string_view> people;
  for (const auto& section : credits_people::kSections) {
    EXPECT_TRUE(table().Contains(section.heading)) << section.heading;
    for (std::string_view person : section.persons) {
      // A section may hold empty person slots, which are no keys and must not be counted.
      if (!person.empty()) people.insert(person);
    }
  }
  for (const auto& line : credits_people::kVoiceRoles) {
    EXPECT_TRUE(table().Contains(line.role)) << line.role;
    people.insert(line.person);
  }
  people.insert(credits_people::kTranslator);
  EXPECT_EQ(people.size(), 23u);

  int same_everywhere = 0;
  for (std::string_view person : people) {
    EXPECT_EQ(at(person).get_actor(), "t") << person;
    const Six shown = texts(person);
    for (int language = 0; language < LocalizedString::kLanguageCount; ++language) {
      EXPECT_NE(shown[language], "") << person << " in language " << language;
    }
    // Counts the people whose name reads the same in all six languages. With 18 of 23 alike, the
    // other five differ in at least one.
    if (Six(6, shown[kEnglish]) == shown) ++same_everywhere;
  }
  EXPECT_EQ(same_everywhere, 18);
  // The three places in the fill that hold people.
  const std::vector<std::string_view> keys = table().Keys();
  // These are the edges of three runs of people, 4821 to 4824, 4855 to 4872 and 4880 alone. Their
  // lengths of 4, 18 and 1 add up to the 23 people counted above.
  for (int position : {4821, 4824, 4855, 4872, 4880}) {
    EXPECT_TRUE(people.count(keys[position - 1])) << "position " << position;
  }
  // The neighbours just outside those runs must not be people, so a run that grows, shrinks or
  // shifts by one place is noticed.
  for (int position : {4820, 4825, 4854, 4873, 4879, 4881}) {
    EXPECT_FALSE(people.count(keys[position - 1])) << "position " << position;
  }
}

}  // namespace
}  // namespace game
