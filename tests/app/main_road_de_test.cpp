// The main road played with German as the text language, set the way a player's
// choice is stored: every text the trace shows that comes from the text table
// is the German one.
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
using ::testing::IsSubsetOf;

constexpr int kGerman = 4;
const std::string kSource = MURKMOOR_SOURCE_DIR;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// "name: text" of every trace line of the kinds that show a text; lines that
// hide or clear an element carry no text.
std::vector<std::string> shown_texts(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto space = line.find(' ');
    if (space == std::string::npos) continue;
    const std::string rest = line.substr(space + 1);
    for (const std::string kind : {"text ", "choice "}) {
      if (rest.compare(0, kind.size(), kind) == 0) out.push_back(rest.substr(kind.size()));
    }
  }
  return out;
}

// The trace writes a line break inside a text as "\\n".
std::string unescaped(std::string s) {
  for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1))
    s.replace(at, 2, "\n");
  return s;
}

std::string text_of(const std::string& shown) {
  const auto colon = shown.find(": ");
  return colon == std::string::npos ? std::string() : unescaped(shown.substr(colon + 2));
}

class MainRoadInGerman : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("main_road_de_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    std::ofstream(dir_ / "config" / platform::Preferences::kFileName)
        << platform::Preferences::encode({{"text_language", kGerman}});
    const std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" +
                            (dir_ / "data").string() + "' --config '" + (dir_ / "config").string() +
                            "' --script '" + kSource + "/content/scripts/main_road.txt' >'" +
                            (dir_ / "out.txt").string() + "' 2>'" + (dir_ / "err.txt").string() +
                            "' </dev/null";
    const int status = std::system(cmd.c_str());
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out_ = read(dir_ / "out.txt");
    err_ = read(dir_ / "err.txt");
  }

  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static fs::path dir_;
  static int code_;
  static std::string out_, err_;
};

fs::path MainRoadInGerman::dir_;
int MainRoadInGerman::code_ = -1;
std::string MainRoadInGerman::out_;
std::string MainRoadInGerman::err_;

TEST_F(MainRoadInGerman, ShowsTheGermanTextsOfTheRoad) {
  ASSERT_EQ(code_, 0) << err_;
  EXPECT_EQ(err_, "");
  const std::vector<std::string> shown = shown_texts(out_);
  EXPECT_THAT(shown, Contains("slot0/action: NEUES SPIEL"));
  EXPECT_THAT(shown, Contains("question: Wähle einen Schwierigkeitsgrad"));
  EXPECT_THAT(shown, Contains("cat: KATZENMODUS"));
  EXPECT_THAT(shown, Contains("canvas/subtitles: Vor langer Zeit lag zwischen den Sümpfen und den "
                              "bodenlosen Schlünden eine Stadt namens Murkmoor."));
  EXPECT_THAT(
      shown,
      Contains("game_ui/lines/txt_player: Wieder eine wunderschöne, düstere Nacht in Murkmoor."));
  EXPECT_THAT(shown,
              Contains("game_ui/lines/txt_extra0: CID! Bist du wach? Deine Pflichten erledigen "
                       "sich nicht von selbst!"));
  EXPECT_THAT(shown, Contains("canvas/title: Prolog"));
  EXPECT_THAT(shown, Contains("canvas/subtitle: Pflichten"));
}

TEST_F(MainRoadInGerman, ShowsNoEnglishTextOfTheTable) {
  ASSERT_EQ(code_, 0) << err_;
  // What the lookup would show for each entry in English and in German.
  std::set<std::string> german;
  std::map<std::string, std::string> english;  // shown English text -> its key
  for (const game::TextTableRow& row : game::text_table_rows()) {
    const std::string de = game::upper_case_first(row.text[kGerman]);
    const std::string en = game::upper_case_first(row.text[game::LocalizedString::kEnglish]);
    if (!de.empty()) german.insert(de);
    // An entry German leaves empty shows the English text, as it should.
    if (!de.empty() && de != en) english.emplace(en, std::string(row.key));
  }
  std::set<std::string> elsewhere;  // texts that are not the table's
  int from_table = 0;
  for (const std::string& s : shown_texts(out_)) {
    const std::string text = text_of(s);
    if (text.empty()) continue;
    if (german.count(text)) {
      ++from_table;
    } else if (auto it = english.find(text); it != english.end()) {
      ADD_FAILURE() << "English text of '" << it->second << "' shown: " << s;
    } else {
      elsewhere.insert(text);
    }
  }
  EXPECT_GT(from_table, 40);
  // The delete buttons' sign is the scene's own; every other text is the table's.
  EXPECT_THAT(elsewhere, IsSubsetOf({"X"}));
}

}  // namespace
