// The main road of the shipped game with the text language preference set to
// French: every text the game shows from its text table is the French one,
// except where the table has no French text.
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
#include <vector>

#include "engine/text/LocalizedString.h"
#include "localization/text_table_rows.h"
#include "platform/services/preferences.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;

constexpr int kEnglish = 0;
constexpr int kFrench = 3;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FrenchMainRoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("main_road_fr_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    // The preference as the game's own store writes it.
    std::ofstream(dir_ / "config" / platform::Preferences::kFileName)
        << platform::Preferences::encode({{"text_language", kFrench}});

    const std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" +
                            (dir_ / "data").string() + "' --config '" + (dir_ / "config").string() +
                            "' --script '" + MURKMOOR_SOURCE_DIR +
                            "/content/scripts/main_road.txt' >'" + (dir_ / "out.txt").string() +
                            "' 2>'" + (dir_ / "err.txt").string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    err_ = read(dir_ / "err.txt");
    std::istringstream in(read(dir_ / "out.txt"));
    for (std::string l; std::getline(in, l);) {
      // "<time> text <object>: <shown text>"; hidden and cleared texts have no ": ".
      const std::size_t kind = l.find(' ');
      if (kind == std::string::npos || l.compare(kind, 6, " text ") != 0) continue;
      const std::size_t colon = l.find(": ", kind + 6);
      if (colon != std::string::npos) shown_.push_back(l.substr(colon + 2));
    }
  }

  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static fs::path dir_;
  static int code_;
  static std::string err_;
  static std::vector<std::string> shown_;
};

fs::path FrenchMainRoad::dir_;
int FrenchMainRoad::code_ = -1;
std::string FrenchMainRoad::err_;
std::vector<std::string> FrenchMainRoad::shown_;

TEST_F(FrenchMainRoad, ShowsNoEnglishTextThatHasAFrenchOne) {
  ASSERT_EQ(code_, 0) << err_;
  // What a French lookup can show, and the English texts it never shows.
  std::set<std::string> french, english_only;
  for (const auto& row : game::text_table_rows()) {
    const std::string_view fr = row.text[kFrench];
    french.insert(game::upper_case_first(fr.empty() ? row.text[kEnglish] : fr));
  }
  for (const auto& row : game::text_table_rows()) {
    const std::string_view fr = row.text[kFrench];
    const std::string en = game::upper_case_first(row.text[kEnglish]);
    if (!fr.empty() && fr != row.text[kEnglish] && !french.count(en)) english_only.insert(en);
  }

  int french_shown = 0;
  for (const std::string& text : shown_) {
    EXPECT_FALSE(english_only.count(text)) << "English text shown: " << text;
    french_shown += french.count(text) != 0 && !english_only.count(text);
  }
  // The road shows the menus, the intro film and the first title card.
  EXPECT_GE(french_shown, 40);
  EXPECT_THAT(shown_, Contains("NOUVELLE PARTIE"));
  EXPECT_THAT(shown_, Contains("Prélude"));
}

}  // namespace
