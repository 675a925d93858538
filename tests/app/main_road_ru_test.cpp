// The main road with the text language preference set to Russian: a new game
// from the splash to the scene after the first title card, then a second run
// that loads the slot. Every text the game shows must be the Russian one; only
// the scenes' own fixed labels and the cells without a Russian text may not be.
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

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::StartsWith;

const std::string kSource = MURKMOOR_SOURCE_DIR;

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

// The table's texts as a lookup shows them (first letter upper-cased; the
// English texts that matter here start with ASCII).
struct Table {
  std::set<std::string> russian;
  std::map<std::string, std::string> english_replaced;  // English text -> key
};

std::string shown(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

Table read_table() {
  Table t;
  std::istringstream in(read(kSource + "/localization/text_table.tsv"));
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    cells.resize(8);
    const std::string& key = cells[0];
    const std::string& en = cells[2];
    const std::string& ru = cells[3];
    if (ru.empty()) continue;
    t.russian.insert(shown(ru));
    if (!en.empty() && ru != en) t.english_replaced[shown(en)] = key;
  }
  return t;
}

bool has_latin_letter(const std::string& s) {
  for (char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

class MainRoadRussian : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("main_road_ru_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    // The preference as the game's store writes it: text language 1, Russian.
    std::ofstream(dir_ / "config" / "preferences.txt") << "murkmoor-preferences 1\n"
                                                          "i text_language 1\n";
    new_game_ = play(kSource + "/content/scripts/main_road.txt");
    std::ofstream(dir_ / "load.txt") << "at 5\n"
                                        "tap world -5 1.5  # slot 0, now holding the game\n"
                                        "wait until idle\n";
    loaded_ = play((dir_ / "load.txt").string());
  }

  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static Played play(const std::string& script) {
    std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" +
                      (dir_ / "data").string() + "' --config '" + (dir_ / "config").string() +
                      "' --script '" + script + "' >'" + (dir_ / "out.txt").string() + "' 2>'" +
                      (dir_ / "err.txt").string() + "' </dev/null";
    int status = std::system(cmd.c_str());
    Played r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = read(dir_ / "err.txt");
    std::istringstream in(read(dir_ / "out.txt"));
    for (std::string l; std::getline(in, l);) {
      auto space = l.find(' ');
      if (space == std::string::npos || l.compare(space + 1, 5, "text ") != 0) continue;
      const std::string rest = l.substr(space + 6);
      if (rest.find(": ") != std::string::npos) r.texts.push_back(rest);
    }
    return r;
  }

  // Every shown text is Russian, or one of the scenes' own fixed labels.
  static void expect_russian_only(const Played& run) {
    static const Table table = read_table();
    // Labels the scenes hold as text of their own, not as keys of the table.
    static const std::set<std::string> scene_labels = {"X"};
    for (const std::string& line : run.texts) {
      const std::string text = line.substr(line.find(": ") + 2);
      auto english = table.english_replaced.find(text);
      if (english != table.english_replaced.end() && !table.russian.count(text))
        ADD_FAILURE() << "English text of " << english->second << " shown: " << line;
      if (has_latin_letter(text) && !table.russian.count(text) && !scene_labels.count(text)) {
        // Composed labels start with a Russian text ("Время в игре 0:0:12").
        bool composed = false;
        for (const std::string& ru : table.russian)
          if (!ru.empty() && text.rfind(ru + " ", 0) == 0) composed = true;
        EXPECT_TRUE(composed) << "not a Russian text: " << line;
      }
    }
  }

  static fs::path dir_;
  static Played new_game_, loaded_;
};

fs::path MainRoadRussian::dir_;
Played MainRoadRussian::new_game_;
Played MainRoadRussian::loaded_;

TEST_F(MainRoadRussian, ANewGameShowsOnlyRussianTexts) {
  ASSERT_EQ(new_game_.code, 0) << new_game_.err;
  EXPECT_EQ(new_game_.err, "");
  const std::vector<std::string>& texts = new_game_.texts;
  EXPECT_THAT(texts, Contains("slot0/action: НОВАЯ ИГРА"));
  EXPECT_THAT(texts, Contains("question: Выберите сложность"));
  EXPECT_THAT(texts, Contains("normal: ОБЫЧНЫЙ"));
  EXPECT_THAT(texts, Contains("canvas/subtitles: Давным-давно, между болотами и бездонными ямами, "
                              "стоял городок под названием Мёркмур."));
  EXPECT_THAT(texts,
              Contains("game_ui/lines/txt_player: Ещё одна прекрасная мрачная ночь в Мёркмуре."));
  EXPECT_THAT(texts,
              Contains("game_ui/lines/txt_extra0: СИД! Ты проснулся? Дела сами себя не сделают!"));
  EXPECT_THAT(texts, Contains("canvas/title: Пролог"));
  EXPECT_THAT(texts, Contains("canvas/subtitle: Дела по дому"));
  expect_russian_only(new_game_);
}

TEST_F(MainRoadRussian, LoadingTheSlotShowsOnlyRussianTexts) {
  ASSERT_EQ(loaded_.code, 0) << loaded_.err;
  EXPECT_EQ(loaded_.err, "");
  EXPECT_THAT(loaded_.texts, Contains("slot0/action: ЗАГРУЗИТЬ"));
  EXPECT_THAT(loaded_.texts, Contains(StartsWith("slot0/date: Время в игре 0:0")));
  EXPECT_THAT(loaded_.texts, Contains("slot1/action: НОВАЯ ИГРА"));
  expect_russian_only(loaded_);
}

}  // namespace
