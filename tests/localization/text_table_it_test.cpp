// The Italian column of the text table: which cells hold a text, what a lookup
// in Italian shows for each family of entries, and the rules Italian
// typography and the puzzles set for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/root/root.h"
#include "localization/text_table_rows.h"
#include "platform/services/preferences.h"
#include "support/game_fixture.h"

namespace {

using game::root;
using game::text_table_rows;

constexpr int kEnglish = 0;
constexpr int kItalian = 5;

// Silent cells, plus the three entries that fall back to English in Italian.
const std::set<std::string_view> kWithoutItalian = {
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
    "cookies_exam_b",
    "lega_note",
    "ghost_book_11",
};

bool is_page(std::string_view key) {
  return key.starts_with("bio_book_") || key.starts_with("ghost_book_");
}

std::string_view italian(std::string_view key) {
  for (const auto& row : text_table_rows())
    if (row.key == key) return row.text[kItalian];
  ADD_FAILURE() << "missing key " << key;
  return {};
}

// As a set: an index lists its entries in the language's own order.
std::vector<std::string> numbers_in(std::string_view text) {
  std::vector<std::string> out;
  const std::string s(text);
  const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  std::sort(out.begin(), out.end());
  return out;
}

int count_of(std::string_view text, std::string_view part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::size_t characters(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(ItalianColumn, HoldsATextExactlyWhereTheTableExpectsOne) {
  std::set<std::string_view> empty;
  int filled = 0;
  for (const auto& row : text_table_rows()) {
    if (row.text[kItalian].empty())
      empty.insert(row.key);
    else
      ++filled;
  }
  EXPECT_EQ(filled, 4900);
  EXPECT_EQ(empty, kWithoutItalian);
  // A blank that belongs to the text, where English has a line.
  EXPECT_EQ(italian("town_alley_dog_door_cross_1"), " ");
}

TEST(ItalianColumn, KeepsTheQuotedValues) {
  const struct {
    std::string_view key;
    std::string_view text;
  } cases[] = {
      {"id_1", "italian"},        {"rate_message_font_size", "40"},
      {"dh_door_2b_1", "2"},      {"dh_door_2b1xc1_1", "1"},
      {"dh_door_2b1xc2_1", "2"},  {"dh_door_2b1xc3_1", "3"},
      {"dh_door_2b1xc4_1", "4"},  {"dh_door_2a_1", "1"},
      {"dh_door_2a1_1", "1"},     {"dh_door_2a2_1", "2"},
      {"dh_door_2a2_no1_1", "1"}, {"dh_door_2a2_no2_1", "2"},
      {"dh_door_2a2_no3_1", "3"}, {"dh_door_2a2_yes_q", "4"},
      {"dh_door_2a3_1", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(italian(c.key), c.text) << c.key;
}

// Typography an Italian edition uses (typographic apostrophes and ellipses,
// quotations in « »), the English text's numbers, line breaks and edge
// blanks, upper-case menu labels and the length limits.
TEST(ItalianColumn, FollowsItalianTypographyAndTheTableLimits) {
  for (const auto& row : text_table_rows()) {
    const std::string_view it = row.text[kItalian];
    const std::string_view en = row.text[kEnglish];
    if (it.empty() || it == " ") continue;
    const std::string key(row.key);
    for (std::string_view bad : {"'", "\"", "...", "“", "”", "  "})
      EXPECT_EQ(it.find(bad), std::string_view::npos) << key << " has '" << bad << "'";
    EXPECT_EQ(count_of(it, "«"), count_of(it, "»")) << key;

    if (row.key != "rate_message_font_size") {
      EXPECT_EQ(numbers_in(it), numbers_in(en)) << key;
    }
    EXPECT_EQ(count_of(it, "\n"), count_of(en, "\n")) << key;
    if (!is_page(row.key)) {
      EXPECT_EQ(count_of(it, "\n"), 0) << key;
    }
    EXPECT_EQ(it.front() == ' ', en.front() == ' ') << key;
    EXPECT_EQ(it.back() == ' ', en.back() == ' ') << key;
    EXPECT_LE(characters(it), is_page(row.key) ? 1520u : 495u) << key;

    if (row.key.starts_with("btn_") || row.key.starts_with("opt_")) {
      for (char c : it) EXPECT_FALSE(c >= 'a' && c <= 'z') << key << " is not upper case";
      for (std::string_view lower : {"à", "è", "é", "ì", "ò", "ù"})
        EXPECT_EQ(it.find(lower), std::string_view::npos) << key << " is not upper case";
      // About as short as the English label, to fit its button.
      EXPECT_LE(characters(it), characters(en) + 8) << key;
    }
  }
}

// The talking door's puzzle: the serial number, the terminal number (one term
// throughout, as in the English), the colour and
// the password the door gives are the ones the player's answers use.
TEST(ItalianColumn, TheDoorPuzzleStillAddsUp) {
  EXPECT_EQ(italian("dh_door_2a1b_12"), "Due. Tre, uno, quattro, due.");
  EXPECT_EQ(italian("dh_door_2b1xc_ok_4"),
            "Il tuo nuovo numero di terminale è: due, quattro, uno, tre.");
  EXPECT_NE(italian("portaldoor_repeat_central_number_6").find("Due, quattro, uno, tre."),
            std::string_view::npos);
  EXPECT_EQ(italian("dh_door_2b1_grey_1"), "Grigia.");
  EXPECT_NE(italian("dh_door_2b1x_2").find("colore"), std::string_view::npos);
  for (std::string_view key :
       {"dh_door_2b1_1", "dh_door_2b1_2", "dh_door_2b1xc_ok_3", "dh_door_2a1c_12", "dh_door_2c1c_2",
        "dh_door_2c1c1_2", "portaldoor_repeat_central_number_1",
        "portaldoor_repeat_central_number_2", "portaldoor_repeat_central_number_4"})
    EXPECT_NE(italian(key).find("umero di terminale"), std::string_view::npos) << key;
  for (const auto& row : text_table_rows())
    EXPECT_EQ(row.text[kItalian].find("centrale"), std::string_view::npos) << row.key;

  const std::string_view password = "«Cid è saltellante»";
  EXPECT_NE(italian("dh_door_2c1_correct_3").find(password), std::string_view::npos);
  EXPECT_NE(italian("dh_door_passc_1").find(password), std::string_view::npos);
  EXPECT_NE(italian("dh_door_2a3c_16").find("saltellante"), std::string_view::npos);
  EXPECT_EQ(italian("dh_door_2c1c1c_1"), "Il signor Sabado.");
  EXPECT_NE(italian("dh_door_2a3c_8").find("signor Sabado"), std::string_view::npos);
}

// A started game with the text language preference set to Italian.
class ItalianLookup : public testkit::GameTest {
 protected:
  void SetUp() override {
    run().prefs().set_int("text_language", kItalian);
    start_game();
    ASSERT_EQ(g().language_selected, kItalian);
  }
};

TEST_F(ItalianLookup, ShowsTheItalianTextOfEveryFamily) {
  const struct {
    std::string_view key;
    std::string_view shown;
  } cases[] = {
      // lines
      {"intro_movie_narrator_11", "Si chiamava Cid. Era piccolo, rosso e per niente terrificante."},
      {"hall_castle_kitchen_door_notalk_2", "No! La cucina è chiusa! Sparisci!"},
      {"diag_monggrav_f_2", "Dove?!"},
      {"gillman_c_4", "SE MESCO? NO, IO NON MESCO DA BERE! CHIEDI A PAULO!"},
      {"cafe_muerte_desc_1", "El Café de la Muerte. È così forte che sveglierebbe i morti."},
      {"intro_movie_1", "Un’altra splendida, tetra notte a Murkmoor."},
      // hotspot and item names, doors named after scenes
      {"hall_castle_kitchen_door_name", "Porta della cucina"},
      {"town_alley_ruffo_", "Ruffo"},
      {"walrus_name", "Tricheco Romero"},
      {"mongoose_romero_name_2", "Mangusta Romero"},
      {"graveyard", "Cimitero"},
      {"dragon_contento", "Il Drago Felice"},
      // menus and verbs; the lookup upper-cases the first letter
      {"btn_newgame", "NUOVA PARTITA"},
      {"btn_LOAD", "CARICA PARTITA"},
      {"opt_areyousure", "SEI SICURO?"},
      {"opt_yes", "SÌ"},
      {"lookat", "Guarda"},
      {"with", "Con"},
      {"loading_text", "CARICAMENTO…"},
      {"rate_no", "No, grazie"},
      {"id_1", "Italian"},
      {"ch_title_1", "Preludio"},
      {"ch_subtitle_7", "Il Giorno del Pollo"},
      // book pages
      {"bio_book_9",
       "COME RINCHIUDERE UN RE DEMONE\n\n1. Procurarsi il forziere.\n2. Procurarsi i custodi "
       "delle chiavi, svegli e in piedi.\n3. Aprire il forziere.\n4. Pronunciare la formula.\n5. "
       "Correre.\n\nNota a margine: «Il passo 5 è quello importante»."},
      // credits
      {"cred_13", "Prodotto da"},
      {"voice_acting", "Doppiaggio"},
      {"Cast_VoiceActorA", "Doppiatore A"},
      {"Crew_Programmer", "Programmer"},
      {"Crew_SpecialThanks", "Le nostre famiglie e i nostri amici"},
      {"hellgateactor", "Porta Hellgate"},
  };
  for (const auto& c : cases) EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key;
}

TEST_F(ItalianLookup, ShowsEnglishOrNothingWhereItalianHasNoText) {
  EXPECT_EQ(root::get_localized_text("cookies_exam_b"),
            "The imp's cookies. Chocolate, pistachio, vanilla and a blue one.");
  EXPECT_EQ(root::get_localized_text("ghost_book_11").rfind("LAST PAGE\n\n", 0), 0u);
  EXPECT_EQ(root::get_localized_text("lega_note").rfind("Murkmoor\n© The murkmoor project.", 0),
            0u);
  EXPECT_EQ(root::get_localized_text("town_alley_dog_door_cross_1"), " ");
  EXPECT_EQ(root::get_localized_text("town_alley_dog_door_cross_2"), " ");
  for (std::string_view key : {"none", "cid_wakes_up", "cafe_muerte_desc_2", "bob_b1_4"})
    EXPECT_EQ(root::get_localized_text(key), "") << key;
  EXPECT_EQ(root::get_localized_text("btn_load"), "???");
}

}  // namespace
