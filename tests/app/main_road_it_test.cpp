// The main road with the text language preference set to Italian: a new game
// from the splash to the scene after the first title card, then a second run
// that opens the saved slot. Every text the game shows from its table is the
// Italian one; only the cells without an Italian text fall back to English.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "localization/text_table_rows.h"
#include "platform/services/preferences.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::StartsWith;

constexpr int kEnglish = 0;
constexpr int kItalian = 5;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Played {
  int code = -1;
  std::string err;
  std::vector<std::string> texts;  // "<target>: <text>" of every text shown
};

// The table as an Italian lookup shows it.
struct Table {
  std::set<std::string> shown_in_italian;               // Italian, or English where none
  std::map<std::string, std::string> english_replaced;  // English text -> its key
};

Table read_table() {
  Table t;
  for (const auto& row : game::text_table_rows()) {
    const std::string_view it = row.text[kItalian];
    t.shown_in_italian.insert(game::upper_case_first(it.empty() ? row.text[kEnglish] : it));
  }
  for (const auto& row : game::text_table_rows()) {
    const std::string_view it = row.text[kItalian];
    const std::string en = game::upper_case_first(row.text[kEnglish]);
    if (!it.empty() && it != row.text[kEnglish] && !t.shown_in_italian.count(en))
      t.english_replaced[en] = std::string(row.key);
  }
  return t;
}

bool has_letter(const std::string& s) {
  for (unsigned char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return true;
  return false;
}

class MainRoadItalian : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("main_road_it_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    // The preference as the game's own store writes it.
    std::ofstream(dir_ / "config" / platform::Preferences::kFileName)
        << platform::Preferences::encode({{"text_language", kItalian}});
    new_game_ = play(std::string(MURKMOOR_SOURCE_DIR) + "/content/scripts/main_road.txt");
    std::ofstream(dir_ / "load.txt") << "at 5\n"
                                        "expect scene main_menu\n"
                                        "tap slot0  # now holding the game\n"
                                        "wait until idle\n";
    loaded_ = play((dir_ / "load.txt").string());
  }

  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static Played play(const std::string& script) {
    const std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" +
                            (dir_ / "data").string() + "' --config '" + (dir_ / "config").string() +
                            "' --script '" + script + "' >'" + (dir_ / "out.txt").string() +
                            "' 2>'" + (dir_ / "err.txt").string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    Played r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = read(dir_ / "err.txt");
    std::istringstream in(read(dir_ / "out.txt"));
    for (std::string l; std::getline(in, l);) {
      // "<time> text <target>: <shown text>"; hidden and cleared texts have no ": ".
      const std::size_t space = l.find(' ');
      if (space == std::string::npos || l.compare(space + 1, 5, "text ") != 0) continue;
      const std::string rest = l.substr(space + 6);
      if (rest.find(": ") != std::string::npos) r.texts.push_back(rest);
    }
    return r;
  }

  // Every shown text is one an Italian lookup gives, or one of the scenes' own
  // fixed labels; never an English text that has an Italian one.
  static void expect_italian_only(const Played& run) {
    static const Table table = read_table();
    // Labels the scenes hold as text of their own, not as keys of the table.
    static const std::set<std::string> scene_labels = {"X"};
    for (const std::string& line : run.texts) {
      std::string text = line.substr(line.find(": ") + 2);
      // The trace writes a line break inside a text as "\\n".
      for (std::size_t at = text.find("\\n"); at != std::string::npos;
           at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
      const auto english = table.english_replaced.find(text);
      if (english != table.english_replaced.end())
        ADD_FAILURE() << "English text of " << english->second << " shown: " << line;
      if (!has_letter(text) || table.shown_in_italian.count(text) || scene_labels.count(text))
        continue;
      // Composed labels start with a text of the table ("Tempo di gioco 0:0:12").
      bool composed = false;
      for (const std::string& it : table.shown_in_italian)
        if (!it.empty() && text.rfind(it + " ", 0) == 0) composed = true;
      EXPECT_TRUE(composed) << "not an Italian text: " << line;
    }
  }

  static fs::path dir_;
  static Played new_game_, loaded_;
};

fs::path MainRoadItalian::dir_;
Played MainRoadItalian::new_game_;
Played MainRoadItalian::loaded_;

TEST_F(MainRoadItalian, ANewGameShowsOnlyItalianTexts) {
  ASSERT_EQ(new_game_.code, 0) << new_game_.err;
  EXPECT_EQ(new_game_.err, "");
  const std::vector<std::string>& texts = new_game_.texts;
  EXPECT_THAT(texts, Contains("slot0/action: NUOVA PARTITA"));
  EXPECT_THAT(texts, Contains("question: Scegli la difficoltà"));
  EXPECT_THAT(texts, Contains("normal: NORMALE"));
  EXPECT_THAT(texts, Contains("canvas/subtitles: Tanto tempo fa, tra le paludi e i pozzi senza "
                              "fondo, sorgeva una città chiamata Murkmoor."));
  EXPECT_THAT(texts,
              Contains("game_ui/lines/txt_player: Un’altra splendida, tetra notte a Murkmoor."));
  EXPECT_THAT(
      texts,
      Contains("game_ui/lines/txt_extra0: CID! Sei sveglio? Le faccende non si fanno da sole!"));
  EXPECT_THAT(texts, Contains("canvas/title: Preludio"));
  EXPECT_THAT(texts, Contains("canvas/subtitle: Faccende"));
  expect_italian_only(new_game_);
}

TEST_F(MainRoadItalian, OpeningTheSavedSlotShowsOnlyItalianTexts) {
  ASSERT_EQ(loaded_.code, 0) << loaded_.err;
  EXPECT_EQ(loaded_.err, "");
  EXPECT_THAT(loaded_.texts, Contains("slot0/action: CARICA PARTITA"));
  EXPECT_THAT(loaded_.texts, Contains(StartsWith("slot0/date: Tempo di gioco 0:")));
  EXPECT_THAT(loaded_.texts, Contains("slot1/action: NUOVA PARTITA"));
  expect_italian_only(loaded_);
}

}  // namespace
