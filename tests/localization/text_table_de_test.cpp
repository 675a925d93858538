// The German column of the text table: which cells hold a text, the values
// that code and puzzles rely on, and what a lookup shows with German selected.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/root/root.h"
#include "engine/text/Localization_dictionary.h"
#include "localization/text_table_rows.h"
#include "support/game_fixture.h"

namespace {

using game::LocalizedString;
using game::root;

constexpr int kGerman = 4;

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

int count_of(std::string_view s, std::string_view part) {
  int n = 0;
  for (std::size_t at = s.find(part); at != std::string_view::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

class GermanTexts : public testkit::GameTest {
 protected:
  void SetUp() override {
    const auto fill = game::Localization_dictionary::create_localized_text();
    ASSERT_TRUE(fill.ok) << "refused " << fill.refused_key;
    root::change_text_language(kGerman);
  }

  static std::string shown(std::string_view key) { return root::get_localized_text(key); }

  static std::string shown_in(int language, std::string_view key) {
    root::change_text_language(language);
    std::string text = root::get_localized_text(key);
    root::change_text_language(kGerman);
    return text;
  }
};

TEST_F(GermanTexts, EveryEntryHasAGermanTextExceptTheSilentOnes) {
  std::set<std::string_view> without;
  int with = 0;
  for (const game::TextTableRow& row : game::text_table_rows()) {
    if (row.text[kGerman].empty())
      without.insert(row.key);
    else
      ++with;
  }
  EXPECT_EQ(with, 4904);
  const std::set<std::string_view> silent = {"none",
                                             "cid_wakes_up",
                                             "town_alley_ruffo_reload",
                                             "cafe_muerte_desc_2",
                                             "diag_monggrav_h_3",
                                             "diag_missj_a_5",
                                             "diag_missj_a_replace_3",
                                             "martine_mint_4",
                                             "martine_mint_9",
                                             "gamblers_sausage_7",
                                             "bob_b1_4"};
  EXPECT_EQ(without, silent);
  // Where German is left empty the lookup shows what English shows: nothing,
  // even for the voice key whose only text is Spanish.
  for (std::string_view key : silent) {
    EXPECT_EQ(shown(key), shown_in(LocalizedString::kEnglish, key)) << key;
    EXPECT_EQ(shown(key), "") << key;
  }
  EXPECT_EQ(shown_in(2, "cid_wakes_up"), "Spanish");
}

TEST_F(GermanTexts, ValuesThatCodeReadsStayAsTheyAre) {
  const struct {
    std::string_view key;
    std::string_view german;
  } cases[] = {
      {"id_1", "Deutsch"},
      {"rate_message_font_size", "45"},
      {"town_alley_dog_door_cross_2", " "},  // the blank belongs to the text
      {"dh_door_2b_1", "2"},
      {"dh_door_2b1xc1_1", "1"},
      {"dh_door_2b1xc2_1", "2"},
      {"dh_door_2b1xc3_1", "3"},
      {"dh_door_2b1xc4_1", "4"},
      {"dh_door_2a_1", "1"},
      {"dh_door_2a1_1", "1"},
      {"dh_door_2a2_1", "2"},
      {"dh_door_2a2_no1_1", "1"},
      {"dh_door_2a2_no2_1", "2"},
      {"dh_door_2a2_no3_1", "3"},
      {"dh_door_2a2_yes_q", "4"},
      {"dh_door_2a3_1", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.key), c.german) << c.key;
  // Only Italian holds a blank here; German has a line of its own.
  EXPECT_EQ(shown("town_alley_dog_door_cross_1"), "Ha! Wer ist jetzt eingesperrt, Ruffo?");
}

// The talking door's puzzle: serial number 3142, the door's colour grey, then
// terminal number 2413, the account holder and her first pet.
TEST_F(GermanTexts, TheTalkingDoorGivesTheSameCodesInGerman) {
  EXPECT_EQ(shown("dh_door_2a1b_9"), "Drei …");
  EXPECT_EQ(shown("dh_door_2a1b_10"), "Eins …");
  EXPECT_EQ(shown("dh_door_2a1b_11"), "Vier …");
  EXPECT_EQ(shown("dh_door_2a1b_12"), "Zwei. Drei, eins, vier, zwei.");
  EXPECT_EQ(shown("dh_door_2b1_grey_1"), "Grau.");
  EXPECT_EQ(shown("dh_door_2b1xc_ok_4"),
            "Ihre neue Terminalnummer lautet: zwei, vier, eins, drei.");
  EXPECT_EQ(shown("portaldoor_repeat_central_number_7"), "Zwei. Vier. Eins. Drei. Haben Sie das?");
  // The number the door resets is the one it asks for later: one name for both.
  for (std::string_view key : {"dh_door_2b1_1", "dh_door_2b1_2", "dh_door_2b1xc_ok_3",
                               "dh_door_2a1c_12", "dh_door_2c1c_2", "dh_door_2c1c1_2"}) {
    EXPECT_NE(shown(key).find("Terminalnummer"), std::string::npos) << key;
  }
  EXPECT_EQ(shown("dh_door_2c1c_1"), "Delamorte.");
  EXPECT_EQ(shown("dh_door_2c1c1c_1"), "Herr Sabado.");
  EXPECT_EQ(shown("dh_door_2a3c_8"), "„Und vergiss nicht, Herrn Sabado zu füttern.“");
  // The password the door hands out is the one the player then says.
  EXPECT_EQ(shown("dh_door_2c1_correct_3"), "Ihr neues Passwort lautet: „Cid ist zappelig“.");
  EXPECT_EQ(shown("dh_door_passc_1"), "Das Passwort lautet: „Cid ist zappelig“.");
}

TEST_F(GermanTexts, ALookupShowsTheGermanTextOfEachFamily) {
  const struct {
    std::string_view key;
    std::string_view german;
  } cases[] = {
      // lines, by the player and by other speakers
      {"intro_movie_1", "Wieder eine wunderschöne, düstere Nacht in Murkmoor."},
      {"intro_movie_20", "CID! Bist du wach? Deine Pflichten erledigen sich nicht von selbst!"},
      {"hunters_cript_31", "Willkommen im Team, Kleiner. Lass es uns nicht bereuen."},
      {"diag_missj_intro_2", "Guten Tag, junger Mann. Haben Sie einen Termin?"},
      {"generic_no1", "Nee. Nicht damit."},
      {"mayors_agenda_desc",
       "Der Terminkalender des Bürgermeisters. Heute: Nickerchen, Mittagessen, Nickerchen, "
       "„keine Besucher“."},
      // hotspot names, items and scene names shown on doors
      {"hall_castle_kitchen_door_name", "Küchentür"},
      {"dart_board_", "Eine Dartscheibe. Unter den Pfeilen klebt ein Bild des Bürgermeisters."},
      {"sotano_castle_trapdoor_mechanism__add_cogs", "Rein mit euch, kleine Zahnräder."},
      {"romkeys", "Romero-Schlüssel"},
      {"cid_castle_front_blocked", "Vor der Burg"},
      // menus, options and verb labels (the first letter is upper-cased)
      {"btn_newgame", "NEUES SPIEL"},
      {"btn_LOAD", "SPIEL LADEN"},
      {"opt_yes", "JA"},
      {"use", "Benutze"},
      {"lookat", "Betrachte"},
      {"talkto", "Rede mit"},
      {"with", "Mit"},
      {"exam", "Untersuche"},
      {"loading_text", "LÄDT …"},
      {"time_played", "Spielzeit"},
      {"rate_later", "Später"},
      // title cards
      {"ch_title_1", "Prolog"},
      {"ch_subtitle_1", "Pflichten"},
      // book pages
      {"bio_book_9",
       "WIE MAN EINEN DÄMONENKÖNIG VERSIEGELT\n\n1. Die Truhe besorgen.\n2. Die Hüter der "
       "Schlüssel besorgen, wach und auf den Beinen.\n3. Die Truhe öffnen.\n4. Die Worte "
       "sprechen.\n5. Rennen.\n\nNotiz am Rand: „Schritt 5 ist der wichtige.“"},
      {"ghost_book_11",
       "LETZTE SEITE\n\nWenn du bis hierher gelesen hast, bist du entweder sehr neugierig oder "
       "schon ein Geist.\n\nSo oder so: Buh."},
      // credits
      {"cred_2", "Programmierung"},
      {"voice_acting", "Sprecher"},
      {"Crew_SpecialThanks", "Unsere Familien und Freunde"},
      {"Crew_Programmer", "Programmer"},  // the same in every language
      {"king_vigo", "König Vigo"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.key), c.german) << c.key;
}

TEST_F(GermanTexts, LineBreaksQuotesAndLabelsFollowTheEnglishAndGermanTypography) {
  for (const game::TextTableRow& row : game::text_table_rows()) {
    const std::string_view english = row.text[LocalizedString::kEnglish];
    const std::string_view german = row.text[kGerman];
    // Line breaks only where the English has them: book pages and the legal notice.
    EXPECT_EQ(count_of(german, "\n"), count_of(english, "\n")) << row.key;
    EXPECT_EQ(german.find('"'), std::string_view::npos) << row.key << ": „…“ quotes";
    EXPECT_EQ(count_of(german, "„"), count_of(german, "“")) << row.key;
    if (starts_with(row.key, "btn_") || starts_with(row.key, "opt_")) {
      for (std::string_view lower : {"ä", "ö", "ü", "ß"})
        EXPECT_EQ(german.find(lower), std::string_view::npos) << row.key << ": upper case";
      for (char c : german) EXPECT_FALSE(c >= 'a' && c <= 'z') << row.key << ": upper case";
    }
  }
  EXPECT_EQ(count_of(shown("lega_note"), "\n"), 3);
}

}  // namespace
