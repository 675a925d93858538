// The Russian column of the text table: which cells hold a text, what a lookup
// in Russian shows for each family of entries, and that the numbers and line
// breaks the puzzles and pages rely on come through unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/root/root.h"
#include "localization/text_table_rows.h"
#include "support/game_fixture.h"

namespace {

using game::root;

constexpr int kRussian = 1;

std::vector<std::string> digits_of(std::string_view text) {
  std::vector<std::string> out;
  const std::string s(text);
  const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  // As a set of numbers: a book's index lists its entries in the language's own order.
  std::sort(out.begin(), out.end());
  return out;
}

int count_of(std::string_view text, std::string_view part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(RussianColumn, HoldsATextInEveryCellButTheSilentOnes) {
  const std::set<std::string_view> empty_expected = {"none",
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
                                                     "bob_b1_4"};
  std::set<std::string_view> empty;
  int with_text = 0;
  for (const auto& row : game::text_table_rows()) {
    if (row.text[kRussian].empty())
      empty.insert(row.key);
    else
      ++with_text;
  }
  EXPECT_EQ(with_text, 4903);
  EXPECT_EQ(empty, empty_expected);
}

TEST(RussianColumn, KeepsNumbersLineBreaksAndLengthLimits) {
  for (const auto& row : game::text_table_rows()) {
    const std::string_view en = row.text[game::LocalizedString::kEnglish];
    const std::string_view ru = row.text[kRussian];
    if (ru.empty()) continue;
    if (row.key != "rate_message_font_size") {
      EXPECT_EQ(digits_of(ru), digits_of(en)) << row.key;
    }
    EXPECT_EQ(count_of(ru, "\n"), count_of(en, "\n")) << row.key;
    const bool page = row.key.starts_with("bio_book_") || row.key.starts_with("ghost_book_");
    // Characters, not bytes: Cyrillic letters take two bytes each.
    std::size_t characters = 0;
    for (unsigned char c : ru) characters += (c & 0xC0) != 0x80;
    EXPECT_LE(characters, page ? 1520u : 495u) << row.key;
  }
}

class RussianLookup : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    g().language_selected = kRussian;
  }
};

TEST_F(RussianLookup, ShowsTheRussianTextOfEachFamily) {
  const struct {
    const char* key;
    const char* shown;
  } cases[] = {
      // Lines, said by the player, by other speakers and in cutscenes.
      {"intro_movie_narrator_1",
       "Давным-давно, между болотами и бездонными ямами, стоял городок под названием Мёркмур."},
      {"intro_movie_20", "СИД! Ты проснулся? Дела сами себя не сделают!"},
      {"diag_monggrav_b_10",
       "Тогда стою прямо тут. Нет следов — нет обхода. Правила есть правила."},
      {"endch1_7", "Там был только Я! Виго, король подземного царства!"},
      {"dorm_castle_books_exam_1", "Мои книги. «Как стать злодеем за десять простых шагов»."},
      // The talking door gives the same codes and password as in every language.
      {"dh_door_2a1b_12", "Два. Три, один, четыре, два."},
      {"dh_door_2b1xc_ok_4", "Ваш новый номер терминала: два, четыре, один, три."},
      {"dh_door_2b1_grey_1", "Серого."},
      {"dh_door_2c1_correct_3", "Ваш новый пароль: «Сид прыгучий»."},
      {"dh_door_passc_1", "Пароль: «Сид прыгучий»."},
      {"dh_door_2a2_yes_q", "4"},
      // Hotspot, item and scene names, odd keys included.
      {"dorm_castle_mirror_name", "Зеркало"},
      {"town_alley_ruffo_", "Руффо"},
      {"Pigeon_name", "Голубь"},
      {"dorm_castle_ToBathroom_name", "Ванная"},
      {"screwdriver", "Отвёртка"},
      {"cid_hall", "Холл"},
      {"sotano_castle_trapdoor_mechanism__add_cogs", "Залезайте, шестерёночки."},
      // Menus, options and verbs; the lookup upper-cases the first letter.
      {"btn_newgame", "НОВАЯ ИГРА"},
      {"btn_LOAD", "ЗАГРУЗИТЬ"},
      {"opt_yes", "ДА"},
      {"opt_WINDOWED", "В ОКНЕ"},
      {"lookat", "Осмотреть"},
      {"with", "С"},
      {"loading_text", "ЗАГРУЗКА..."},
      {"rate_no", "Нет, спасибо"},
      {"time_played", "Время в игре"},
      // Title cards and credits.
      {"ch_title_1", "Пролог"},
      {"ch_subtitle_1", "Дела по дому"},
      {"cred_2", "Программирование"},
      {"voice_acting", "Роли озвучивали"},
      {"king_vigo", "Король Виго"},
      {"Crew_SpecialThanks", "Нашим семьям и друзьям"},
      {"Crew_Programmer", "Programmer"},
      // Special values.
      {"id_1", "Russian"},
      {"rate_message_font_size", "55"},
  };
  for (const auto& c : cases) EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key;
}

TEST_F(RussianLookup, BookPagesKeepTheirLines) {
  EXPECT_EQ(root::get_localized_text("bio_book_9"),
            "КАК ЗАПЕЧАТАТЬ КОРОЛЯ ДЕМОНОВ\n\n1. Добыть сундук.\n2. Добыть хранителей ключей, "
            "бодрых и стоящих на ногах.\n3. Открыть сундук.\n4. Произнести слова.\n5. Бежать.\n\n"
            "Заметка на полях: «Шаг 5 — самый важный».");
  EXPECT_EQ(root::get_localized_text("ghost_book_3"),
            "КАК РАЗБУДИТЬ ПРИЗРАКА\n\nПрочтите эту страницу вслух рядом с останками:\n\n"
            "«Кости, шляпа, ну-ка встать!\nК вам пришли поболтать!»\n\nЗатем отойдите. "
            "Проснувшись, призраки ворчливы.");
  const std::string notice = root::get_localized_text("lega_note");
  EXPECT_EQ(count_of(notice, "\n"), 3);
  EXPECT_NE(notice.find("Все права защищены."), std::string::npos) << notice;
}

TEST_F(RussianLookup, CellsLeftEmptyShowTheEnglishText) {
  const struct {
    const char* key;
    const char* shown;
  } cases[] = {
      {"none", ""},
      {"cid_wakes_up", ""},  // only Spanish has a text
      {"town_alley_dog_door_cross_2", " "},
      {"cafe_muerte_desc_2", ""},
      {"martine_mint_4", ""},
      {"bob_b1_4", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key;
    g().language_selected = game::LocalizedString::kEnglish;
    EXPECT_EQ(root::get_localized_text(c.key), c.shown) << c.key << " in English";
    g().language_selected = kRussian;
  }
  // A language switch only moves the index: the same key reads in English again.
  g().language_selected = game::LocalizedString::kEnglish;
  EXPECT_EQ(root::get_localized_text("btn_newgame"), "NEW GAME");
}

}  // namespace
