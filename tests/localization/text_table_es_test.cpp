// The Spanish column of the text table: how many texts it holds, which cells
// stay empty, the shape rules its texts keep, and what a player who reads in
// Spanish is shown for entries of every family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "engine/root/root.h"
#include "engine/text/Localization_dictionary.h"
#include "localization/text_table_rows.h"
#include "platform/services/preferences.h"
#include "support/game_fixture.h"

namespace {

using game::root;

constexpr int kEnglish = 0;
constexpr int kSpanish = 2;

const game::TextTableRow& row(std::string_view key) {
  for (const auto& r : game::text_table_rows()) {
    if (r.key == key) return r;
  }
  ADD_FAILURE() << "missing key " << key;
  static const game::TextTableRow kNone{};
  return kNone;
}

bool is_book_page(std::string_view key) {
  return key.starts_with("bio_book_") || key.starts_with("ghost_book_");
}

// The text between the first « and the next ».
std::string_view quoted(std::string_view text) {
  const auto open = text.find("«");
  const auto close = text.find("»", open);
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  return text.substr(open + 2, close - open - 2);
}

TEST(SpanishColumn, HoldsATextForEveryEntryButTheElevenEmptyCells) {
  std::set<std::string_view> empty;
  int filled = 0;
  for (const auto& r : game::text_table_rows()) {
    if (r.text[kSpanish].empty())
      empty.insert(r.key);
    else
      ++filled;
  }
  EXPECT_EQ(filled, 4904);
  // The ten silent entries, and the dog's blank that only English and German hold.
  EXPECT_EQ(empty,
            (std::set<std::string_view>{
                "none", "town_alley_ruffo_reload", "cafe_muerte_desc_2", "diag_monggrav_h_3",
                "diag_missj_a_5", "diag_missj_a_replace_3", "martine_mint_4", "martine_mint_9",
                "gamblers_sausage_7", "bob_b1_4", "town_alley_dog_door_cross_2"}));
}

TEST(SpanishColumn, KeepsTheQuotedValues) {
  const struct {
    std::string_view key;
    std::string_view spanish;
  } cases[] = {
      {"id_1", "spanish"},        {"cid_wakes_up", "spanish"}, {"rate_message_font_size", "55"},
      {"dh_door_2b_1", "2"},      {"dh_door_2b1xc1_1", "1"},   {"dh_door_2b1xc2_1", "2"},
      {"dh_door_2b1xc3_1", "3"},  {"dh_door_2b1xc4_1", "4"},   {"dh_door_2a_1", "1"},
      {"dh_door_2a1_1", "1"},     {"dh_door_2a2_1", "2"},      {"dh_door_2a2_no1_1", "1"},
      {"dh_door_2a2_no2_1", "2"}, {"dh_door_2a2_no3_1", "3"},  {"dh_door_2a2_yes_q", "4"},
      {"dh_door_2a3_1", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(row(c.key).text[kSpanish], c.spanish) << c.key;
}

TEST(SpanishColumn, TextsKeepTheShapeOfTheirEnglishOriginal) {
  for (const auto& r : game::text_table_rows()) {
    const std::string_view en = r.text[kEnglish];
    const std::string_view es = r.text[kSpanish];
    if (es.empty()) continue;
    // Line breaks only where the English has them: book pages and the notice.
    EXPECT_EQ(std::count(es.begin(), es.end(), '\n'), std::count(en.begin(), en.end(), '\n'))
        << r.key;
    // Every question and exclamation is opened as Spanish writes it.
    auto count = [](std::string_view s, std::string_view mark) {
      int n = 0;
      for (auto at = s.find(mark); at != std::string_view::npos; at = s.find(mark, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count(es, "¿"), count(es, "?")) << r.key << ": " << es;
    EXPECT_EQ(count(es, "¡"), count(es, "!")) << r.key << ": " << es;
    EXPECT_EQ(es.front() == ' ' || es.back() == ' ', false) << "stray blank in " << r.key;
    // Menu and option labels stay upper case.
    if (r.key.starts_with("btn_") || r.key.starts_with("opt_")) {
      std::string upper(es);
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(upper, es) << r.key;
    }
    // Length limits, in characters (code points).
    const auto chars = std::count_if(es.begin(), es.end(), [](char ch) {
      return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    });
    EXPECT_LE(chars, is_book_page(r.key) ? 1520 : 495) << r.key;
  }
}

// A player who follows the talking door in Spanish hears the same codes the
// door takes, and reads the password the door will accept.
TEST(SpanishColumn, TheTalkingDoorGivesTheCodesItTakes) {
  EXPECT_EQ(row("dh_door_2a1b_12").text[kSpanish], "Dos. Tres, uno, cuatro, dos.");
  EXPECT_NE(row("dh_door_2b1xc_ok_4").text[kSpanish].find("dos, cuatro, uno, tres"),
            std::string_view::npos);
  EXPECT_NE(row("portaldoor_repeat_central_number_6").text[kSpanish].find("Dos, cuatro, uno, tres"),
            std::string_view::npos);
  EXPECT_EQ(row("dh_door_2b1_grey_1").text[kSpanish], "Gris.");
  // The same name for the number wherever the door asks for it or gives it.
  for (std::string_view key : {"dh_door_2b1_2", "dh_door_2b1xc_ok_4", "dh_door_2a1c_12",
                               "dh_door_2c1c_2", "portaldoor_repeat_central_number_4"}) {
    EXPECT_NE(row(key).text[kSpanish].find("número de terminal"), std::string_view::npos) << key;
  }
  const std::string_view password = quoted(row("dh_door_2c1_correct_3").text[kSpanish]);
  EXPECT_EQ(password, "Cid es saltarín");
  EXPECT_EQ(quoted(row("dh_door_passc_1").text[kSpanish]), password);
  EXPECT_EQ(row("dh_door_2c1c1c_1").text[kSpanish], "Don Sábado.");
  EXPECT_NE(row("dh_door_2a3c_8").text[kSpanish].find("Don Sábado"), std::string_view::npos);
}

class SpanishLookup : public testkit::GameTest {
 protected:
  void SetUp() override {
    // The player's choice as the options menu stores it.
    run().prefs().set_int("text_language", kSpanish);
    start_game();
  }
};

TEST_F(SpanishLookup, ShowsTheSpanishTextOfEveryFamily) {
  ASSERT_EQ(g().language_selected, kSpanish);
  const struct {
    std::string_view key;
    std::string_view shown;
  } cases[] = {
      // Lines of scenes, conversations and cutscenes, by several speakers.
      {"intro_movie_narrator_1",
       "Hace mucho tiempo, entre las ciénagas y los pozos sin fondo, había un pueblo llamado "
       "Murkmoor."},
      {"hunters_cript_2", "¡Quieto, demonio! ¡Un paso más y te lleno de agua bendita!"},
      {"dh_door_2_5", "Para contraseñas perdidas, pulse 3."},
      {"generic_no1", "Nanay. Con eso no."},
      {"screwdriver_generic_no_1", "No hay nada que desatornillar."},
      // Hotspot, item and scene names; some keys are Spanish words themselves.
      {"soatno_castle_llave_plateada_name", "Llave plateada"},
      {"sotano_castle_whiteboard_name", "Pizarra"},
      {"dorm_castle_mrbuttons_name", "Don Botones"},
      {"town_alley_ruffo_", "Ruffo"},
      {"screwdriver", "Destornillador"},
      {"cid_castle_front_blocked", "Entrada del castillo"},
      // Menus, options and verbs; a lower-case text shows with its first letter raised.
      {"btn_newgame", "EMPEZAR"},
      {"btn_LOAD", "CARGAR"},
      {"opt_yes", "SÍ"},
      {"opt_areyousure", "¿SEGURO?"},
      {"loading_text", "CARGANDO..."},
      {"lookat", "Mirar"},
      {"with", "Con"},
      {"exam", "Examinar"},
      {"time_played", "Tiempo jugado"},
      {"rate_no", "No, gracias"},
      // Title cards.
      {"ch_title_1", "Preludio"},
      {"ch_subtitle_7", "El Día de la Gallina"},
      // Credits, the translation credit and a credited person.
      {"cred_16", "Dirigido por"},
      {"spanish_trans", "Traducción al español"},
      {"Cast_VoiceActorA", "Actor de doblaje A"},
      {"Crew_Programmer", "Programmer"},
      // Special values.
      {"id_1", "Spanish"},
      {"cid_wakes_up", "Spanish"},
      {"rate_message_font_size", "55"},
      {"dh_door_2a2_yes_q", "4"},
  };
  for (const auto& c : cases) EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key;
}

TEST_F(SpanishLookup, ShowsBookPagesWithTheirLineBreaks) {
  EXPECT_EQ(root::get_localized_text("bio_book_9"),
            "CÓMO ENCERRAR A UN REY DEMONIO\n\n1. Conseguir el cofre.\n2. Conseguir a los "
            "guardianes de las llaves, despiertos y en pie.\n3. Abrir el cofre.\n4. Decir las "
            "palabras.\n5. Correr.\n\nNota al margen: «El paso 5 es el importante».");
  const std::string chant = root::get_localized_text("ghost_book_3");
  EXPECT_TRUE(chant.starts_with("CÓMO DESPERTAR A UN FANTASMA\n\n")) << chant;
  EXPECT_NE(chant.find("sombrero,\nque alguien"), std::string::npos) << chant;
  // Pages the Spanish has while French and Italian fall back.
  EXPECT_EQ(root::get_localized_text("ghost_book_11"),
            "ÚLTIMA PÁGINA\n\nSi has leído hasta aquí, o eres muy curioso o ya eres un "
            "fantasma.\n\nEn cualquier caso: ¡bu!");
  EXPECT_TRUE(root::get_localized_text("lega_note").starts_with("Murkmoor\n© El proyecto"));
}

TEST_F(SpanishLookup, ShowsTheEnglishOrNothingWhereSpanishHasNoText) {
  EXPECT_EQ(root::get_localized_text("town_alley_dog_door_cross_2"), " ");
  for (std::string_view key :
       {"none", "town_alley_ruffo_reload", "cafe_muerte_desc_2", "diag_missj_a_5", "bob_b1_4"}) {
    EXPECT_EQ(root::get_localized_text(key), "") << key;
  }
  // Speakers do not change with the language.
  EXPECT_EQ(root::get_localized_text_actor("hunters_cript_2"), "foxy");
  EXPECT_EQ(root::get_localized_text_actor("town_alley_dog_door_cross_2"), "dog");
}

}  // namespace
