// The French column of the text table: which cells hold a text, what a lookup
// in French shows, and the rules French typography and the puzzles set for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/root/root.h"
#include "localization/text_table_rows.h"
#include "platform/services/preferences.h"
#include "support/game_fixture.h"

namespace {

using game::root;
using game::text_table_rows;

// Checks the French column in two ways: straight from the table rows for the cell count, fixed
// values, typography and door puzzle, and through lookups in a started game for what a player
// sees. The two can differ, since a lookup raises the first letter and shows the English text
// where the French cell is empty. Raw checks therefore expect stored spellings, and the game tests
// expect displayed ones, after a fixture has set the language preference and started the game.
constexpr int kEnglish = 0;
constexpr int kFrench = 3;

// The whole set is compared with the cells found empty, so a key that gains a French text must
// leave this set, and the count of filled cells must rise from 4902 to 4903.
const std::set<std::string_view> kWithoutFrench = {
    "none",
    "cid_wakes_up",
    "town_alley_ruffo_reload",
    "town_alley_dog_door_cross_2",
    "cafe_muerte_desc_2",
    "diag_monggrav_h_3",
    "diag_missj_a_5",
    "diag_missj_a_replace_3",
    "martine_mint_4",
    "martine_mint_9",
    "gamblers_sausage_7",
    "bob_b1_4",
    "ghost_book_11",
};

// Searching backwards from position 0 can match only at the start, so this is a prefix test for
// the two book families; the legal notice must match as a whole key.
bool may_break_lines(std::string_view key) {
  return key.rfind("bio_book_", 0) == 0 || key.rfind("ghost_book_", 0) == 0 || key == "lega_note";
}

// Scans the rows for an exact key. An unknown key records a failure and yields an empty view, so
// the calling test goes on; a known key with an empty cell yields the same empty view without a
// failure.
std::string_view french(std::string_view key) {
  for (const auto& row : text_table_rows())
    if (row.key == key) return row.text[kFrench];
  ADD_FAILURE() << "missing key " << key;
  return {};
}

// Count and set guard different mistakes: a new row with a French text changes only the count,
// while a text moved from one key to another leaves the count alone and changes only the set.
TEST(FrenchColumn, HoldsATextExactlyWhereTheTableExpectsOne) {
  std::set<std::string_view> empty;
  int filled = 0;
  for (const auto& row : text_table_rows()) {
    if (row.text[kFrench].empty())
      empty.insert(row.key);
    else
      ++filled;
  }
  EXPECT_EQ(filled, 4902);
  EXPECT_EQ(empty, kWithoutFrench);
}

// These are the stored spellings, so id_1 is lower case here although the lookup test below
// expects "French".
TEST(FrenchColumn, KeepsTheQuotedValues) {
  const struct {
    std::string_view key;
    std::string_view text;
  } cases[] = {
      {"id_1", "french"},         {"rate_message_font_size", "55"},
      {"dh_door_2b_1", "2"},      {"dh_door_2b1xc1_1", "1"},
      {"dh_door_2b1xc2_1", "2"},  {"dh_door_2b1xc3_1", "3"},
      {"dh_door_2b1xc4_1", "4"},  {"dh_door_2a_1", "1"},
      {"dh_door_2a1_1", "1"},     {"dh_door_2a2_1", "2"},
      {"dh_door_2a2_no1_1", "1"}, {"dh_door_2a2_no2_1", "2"},
      {"dh_door_2a2_no3_1", "3"}, {"dh_door_2a2_yes_q", "4"},
      {"dh_door_2a3_1", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(french(c.key), c.text) << c.key;
}

// Typography a French edition uses: typographic apostrophes and ellipses, no
// plain space before ? ! ; : and none inside « », line breaks only where the
// English text has them, upper-case menu labels, and no blank at either end
// unless the English text has one.
TEST(FrenchColumn, FollowsFrenchTypography) {
  // The a to z test further down sees single bytes and cannot match accented letters, which take
  // several bytes in UTF-8, so these are searched for as substrings.
  const std::string_view kLowerAccented[] = {"à", "â", "ç", "é", "è", "ê", "ë",
                                             "î", "ï", "ô", "û", "ù", "œ"};
  for (const auto& row : text_table_rows()) {
    const std::string_view fr = row.text[kFrench];
    const std::string_view en = row.text[kEnglish];
    // Empty cells are left to the test of expected gaps; front() and back() below also need a text
    // with at least one character.
    if (fr.empty()) continue;
    const std::string key(row.key);
    EXPECT_EQ(fr.find('\''), std::string_view::npos) << key;
    EXPECT_EQ(fr.find('"'), std::string_view::npos) << key;
    EXPECT_EQ(fr.find("..."), std::string_view::npos) << key;
    for (std::string_view bad : {" ?", " !", " ;", " :", "« ", " »"})
      EXPECT_EQ(fr.find(bad), std::string_view::npos) << key << " has '" << bad << "'";
    // « takes two bytes in UTF-8, and so does U+00A0, hence the offset and length of 2. A « at the
    // very end gives an empty substring and fails the comparison.
    for (std::size_t at = fr.find("«"); at != std::string_view::npos; at = fr.find("«", at + 1))
      EXPECT_EQ(fr.substr(at + 2, 2), "\u00a0") << key << ": no-break space after «";

    const auto breaks = [](std::string_view s) {
      int n = 0;
      for (char c : s) n += c == '\n';
      return n;
    };
    EXPECT_EQ(breaks(fr), breaks(en)) << key;
    // Matching the English count is not enough: if both languages had one break in an ordinary
    // line, the check above would pass and this one would fail.
    if (!may_break_lines(row.key)) {
      EXPECT_EQ(breaks(fr), 0) << key;
    }

    EXPECT_EQ(fr.front() == ' ', en.front() == ' ') << key;
    EXPECT_EQ(fr.back() == ' ', en.back() == ' ') << key;

    // Labels are checked in two passes, first for plain letters byte by byte, then for the
    // accented ones as substrings.
    if (row.key.rfind("btn_", 0) == 0 || row.key.rfind("opt_", 0) == 0) {
      for (char c : fr) EXPECT_FALSE(c >= 'a' && c <= 'z') << key << " is not upper case";
      for (std::string_view lower : kLowerAccented)
        EXPECT_EQ(fr.find(lower), std::string_view::npos) << key << " is not upper case";
    }
  }
}

// The talking door's puzzle: the serial number, the terminal number, the colour
// and the password the door gives are the ones the player's answers use.
TEST(FrenchColumn, TheDoorPuzzleStillAddsUp) {
  // The last digit is spoken first and then the whole serial number, so the text reads two, then
  // 3142.
  EXPECT_EQ(french("dh_door_2a1b_12"), "Deux. Trois, un, quatre, deux.");
  EXPECT_EQ(french("dh_door_2b1xc_ok_4"),
            "Votre nouveau numéro de terminal est\u00a0: deux, quatre, un, trois.");
  EXPECT_NE(french("portaldoor_repeat_central_number_6").find("Deux, quatre, un, trois."),
            std::string_view::npos);
  EXPECT_EQ(french("dh_door_2b1_grey_1"), "Grise.");
  // The searches for "uméro de terminal" below leave out the first letter, so they match both
  // "Numéro" and "numéro" wherever the words stand in the sentence.
  EXPECT_NE(french("dh_door_2b1x_2").find("couleur"), std::string_view::npos);
  // The number the account note and the password department ask for is the
  // one technical service gives.
  for (std::string_view key : {"dh_door_2b1_1", "dh_door_2b1xc_ok_3", "dh_door_2a1c_12",
                               "dh_door_2c1c_2", "dh_door_2c1c1_2"})
    EXPECT_NE(french(key).find("uméro de terminal"), std::string_view::npos) << key;

  // The quotation marks and their no-break spaces are part of the searched text, so the line that
  // gives the password and the line that says it must agree byte for byte.
  const std::string_view password = "«\u00a0Cid est remuant\u00a0»";
  EXPECT_NE(french("dh_door_2c1_correct_3").find(password), std::string_view::npos);
  EXPECT_NE(french("dh_door_passc_1").find(password), std::string_view::npos);
  // This line is only required to hold the password's last word, so changing the password means
  // changing this text as well.
  EXPECT_NE(french("dh_door_2a3c_16").find("remuant"), std::string_view::npos);
  EXPECT_EQ(french("dh_door_2c1c1c_1"), "M. Sabado.");
  EXPECT_NE(french("dh_door_2a3c_8").find("M. Sabado"), std::string_view::npos);
}

// A started game with the text language preference set to French.
class FrenchLookup : public testkit::GameTest {
 protected:
  // The preference has to be stored before start_game(), because the selected language is checked
  // right after it. A failed ASSERT here keeps the test body from running in another language.
  void SetUp() override {
    run().prefs().set_int("text_language", kFrench);
    start_game();
    ASSERT_EQ(g().language_selected, kFrench);
  }
};

TEST_F(FrenchLookup, ShowsTheFrenchTextOfEveryFamily) {
  const struct {
    std::string_view key;
    std::string_view shown;
  } cases[] = {
      // lines
      {"intro_movie_narrator_11",
       "Il s’appelait Cid. Il était petit, rouge et pas terrifiant du tout."},
      {"hall_castle_kitchen_door_notalk_2",
       "Non\u202f! La cuisine est fermée\u202f! Du vent\u202f!"},
      {"diag_monggrav_f_2", "Où ça\u202f?!"},
      {"gillman_c_4", "NON, JE VENDS PAS DE BOISSONS\u202f! DEMANDE À PAULO\u202f!"},
      {"cafe_muerte_desc_1", "El Café de la Muerte. Il est si fort qu’il réveillerait les morts."},
      // hotspot and item names, doors named after scenes
      {"hall_castle_kitchen_door_name", "Porte de la cuisine"},
      {"town_alley_ruffo_", "Ruffo"},
      {"walrus_name", "Morse Romero"},
      {"mongoose_romero_name_2", "Mangouste Romero"},
      {"graveyard", "Cimetière"},
      {"dragon_contento", "Le Dragon Joyeux"},
      // menus and verbs; the lookup upper-cases the first letter
      {"btn_newgame", "NOUVELLE PARTIE"},
      {"btn_LOAD", "CHARGER"},
      {"opt_areyousure", "VOUS ÊTES SÛR\u202f?"},
      {"lookat", "Regarder"},
      {"with", "Avec"},
      {"loading_text", "CHARGEMENT…"},
      {"rate_no", "Non merci"},
      {"id_1", "French"},
      {"ch_title_1", "Prélude"},
      {"ch_subtitle_7", "Le Jour du Poulet"},
      // book pages
      {"bio_book_9",
       "COMMENT ENFERMER UN ROI DÉMON\n\n1. Se procurer le coffre.\n2. Réunir les gardiens des "
       "clés, réveillés et debout.\n3. Ouvrir le coffre.\n4. Prononcer la formule.\n5. "
       "Courir.\n\nNote dans la marge\u00a0: «\u00a0L’étape 5 est la plus importante.\u00a0»"},
      // credits
      {"cred_13", "Produit par"},
      {"voice_acting", "Voix"},
      {"Cast_VoiceActorA", "Comédien de doublage A"},
      {"Crew_Programmer", "Programmer"},
      {"hellgateactor", "Porte Hellgate"},
  };
  for (const auto& c : cases) EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key;
  // The prefix is 11 bytes long: 8 for the name, 1 for the line break and 2 for ©, which is not a
  // single byte in UTF-8.
  EXPECT_EQ(root::get_localized_text("lega_note").substr(0, 11), "Murkmoor\n©");
}

TEST_F(FrenchLookup, ShowsEnglishOrNothingWhereFrenchHasNoText) {
  // A search pinned to position 0 returns 0 only if the page starts with the English heading,
  // which shows that the empty French cell fell back.
  EXPECT_EQ(root::get_localized_text("ghost_book_11").rfind("LAST PAGE\n\n", 0), 0u);
  EXPECT_EQ(root::get_localized_text("town_alley_dog_door_cross_2"), " ");
  for (std::string_view key : {"none", "cid_wakes_up", "cafe_muerte_desc_2", "martine_mint_4"})
    EXPECT_EQ(root::get_localized_text(key), "") << key;
  EXPECT_EQ(root::get_localized_text("btn_load"), "???");
}

}  // namespace
