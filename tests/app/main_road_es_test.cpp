// The main road played by a player who has chosen Spanish texts: the
// preference is in the configuration folder before the game starts, and every
// text of the table the road shows is the Spanish one. Only texts are checked,
// so the road's taps and timings may change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "localization/text_table_rows.h"
#include "platform/services/preferences.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::StartsWith;

constexpr int kEnglish = 0;
constexpr int kSpanish = 2;
const std::string kSource = MURKMOOR_SOURCE_DIR;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shown texts of a run: "name: text" of every "text" line that sets one.
struct Shown {
  int code = -1;
  std::string err;
  std::vector<std::string> texts;  // "name: text"
};

class MainRoadInSpanish : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("main_road_es_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    std::ofstream(dir_ / "config" / platform::Preferences::kFileName)
        << platform::Preferences::encode({{"text_language", kSpanish}});
    new_game_ = play(kSource + "/content/scripts/main_road.txt");
    std::ofstream(dir_ / "load.txt") << "at 5\n"
                                        "tap world -5 1.5  # slot 0, holding the game\n"
                                        "wait until idle\n";
    loaded_ = play((dir_ / "load.txt").string());
  }

  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static Shown play(const std::string& script) {
    std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" +
                      (dir_ / "data").string() + "' --config '" + (dir_ / "config").string() +
                      "' --script '" + script + "' >'" + (dir_ / "out.txt").string() + "' 2>'" +
                      (dir_ / "err.txt").string() + "' </dev/null";
    int status = std::system(cmd.c_str());
    Shown s;
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    s.err = read(dir_ / "err.txt");
    std::istringstream in(read(dir_ / "out.txt"));
    for (std::string l; std::getline(in, l);) {
      const auto kind = l.find(" text ");
      if (kind == std::string::npos || l.find(": ", kind) == std::string::npos) continue;
      s.texts.push_back(l.substr(kind + 6));
    }
    return s;
  }

  // What a text shows without its element's name.
  static std::string text_of(const std::string& shown) {
    std::string s = shown.substr(shown.find(": ") + 2);
    // The trace writes a line break inside a text as "\\n".
    for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1))
      s.replace(at, 2, "\n");
    return s;
  }

  // Every English text a Spanish player must not see: that of each entry
  // whose Spanish text reads otherwise or is missing, but for the cells that
  // have no Spanish text by design (they show the English one).
  static std::set<std::string> english_only() {
    const std::set<std::string_view> no_spanish = {"none",
                                                   "town_alley_ruffo_reload",
                                                   "cafe_muerte_desc_2",
                                                   "diag_monggrav_h_3",
                                                   "diag_missj_a_5",
                                                   "diag_missj_a_replace_3",
                                                   "martine_mint_4",
                                                   "martine_mint_9",
                                                   "gamblers_sausage_7",
                                                   "bob_b1_4",
                                                   "town_alley_dog_door_cross_2"};
    std::set<std::string> out;
    for (const auto& row : game::text_table_rows()) {
      if (no_spanish.count(row.key)) continue;
      const std::string en = game::upper_case_first(row.text[kEnglish]);
      if (!en.empty() &&
          (row.text[kSpanish].empty() || en != game::upper_case_first(row.text[kSpanish])))
        out.insert(en);
    }
    return out;
  }

  static std::set<std::string> spanish() {
    std::set<std::string> out;
    for (const auto& row : game::text_table_rows()) {
      if (!row.text[kSpanish].empty()) out.insert(game::upper_case_first(row.text[kSpanish]));
    }
    return out;
  }

  static void expect_no_english(const Shown& run) {
    const std::set<std::string> english = english_only();
    for (const std::string& shown : run.texts) {
      const std::string text = text_of(shown);
      EXPECT_FALSE(english.count(text)) << "English text shown: " << shown;
      // Labels built from a text and a value ("Time played 0:00:05").
      for (const std::string& en : english) {
        if (en.find(' ') != std::string::npos && text.starts_with(en + " "))
          ADD_FAILURE() << "English label shown: " << shown;
      }
    }
  }

  static fs::path dir_;
  static Shown new_game_, loaded_;
};

fs::path MainRoadInSpanish::dir_;
Shown MainRoadInSpanish::new_game_;
Shown MainRoadInSpanish::loaded_;

TEST_F(MainRoadInSpanish, ANewGameShowsNoEnglishText) {
  ASSERT_EQ(new_game_.code, 0) << new_game_.err;
  EXPECT_EQ(new_game_.err, "");
  expect_no_english(new_game_);
  // The road shows a good many of the table's texts, all of them Spanish.
  const std::set<std::string> es = spanish();
  int from_table = 0;
  for (const std::string& shown : new_game_.texts) from_table += es.count(text_of(shown));
  EXPECT_GT(from_table, 50);
}

TEST_F(MainRoadInSpanish, EachPartOfTheRoadSpeaksSpanish) {
  const std::vector<std::string>& texts = new_game_.texts;
  EXPECT_THAT(texts, Contains("slot0/action: EMPEZAR"));
  EXPECT_THAT(texts, Contains("question: Elige la dificultad"));
  EXPECT_THAT(texts, Contains("cat: MODO GATO"));
  EXPECT_THAT(texts, Contains("canvas/subtitles: Hace mucho tiempo, entre las ciénagas y los "
                              "pozos sin fondo, había un pueblo llamado Murkmoor."));
  EXPECT_THAT(texts,
              Contains("game_ui/lines/txt_player: Otra noche preciosa y lúgubre en Murkmoor."));
  EXPECT_THAT(texts, Contains(StartsWith("game_ui/lines/txt_extra0: ¡CID!")));
  EXPECT_THAT(texts, Contains("canvas/title: Preludio"));
  EXPECT_THAT(texts, Contains("canvas/subtitle: Tareas"));
}

TEST_F(MainRoadInSpanish, TheSavedSlotIsLabelledInSpanish) {
  ASSERT_EQ(loaded_.code, 0) << loaded_.err;
  EXPECT_EQ(loaded_.err, "");
  expect_no_english(loaded_);
  EXPECT_THAT(loaded_.texts, Contains("slot0/action: CARGAR"));
  EXPECT_THAT(loaded_.texts, Contains(StartsWith("slot0/date: Tiempo jugado 0:0")));
  EXPECT_THAT(loaded_.texts, Contains("slot1/action: EMPEZAR"));
}

}  // namespace
