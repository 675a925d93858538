// The texts of the menus and options (the table's entries "btn_delete" to
// "opt_no"): each is shown by a shipped scene or template, or named by the
// game's code; the few that nothing shows yet are listed with the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "localization/text_table_rows.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = MURKMOOR_SOURCE_DIR;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void strings_of(const nlohmann::json& v, std::set<std::string>& out) {
  if (v.is_string()) out.insert(v.get<std::string>());
  if (v.is_array() || v.is_object())
    for (const auto& e : v) strings_of(e, out);
}

TEST(MenuKeys, EachIsShownOrNamedOrLeftForAReason) {
  // Not shown by any shipped screen yet.
  const std::map<std::string, std::string> left = {
      {"btn_delete", "the main menu's delete buttons show a cross"},
      {"btn_play", "the plain new-game button is not placed in the main menu"},
      {"btn_resume", "the options panel closes with \"btn_back\", in the game and in the menu"},
  };
  std::set<std::string> shown;
  for (const auto& e : fs::recursive_directory_iterator(kSource + "/content"))
    if (e.path().extension() == ".json")
      strings_of(nlohmann::json::parse(read(e.path()), nullptr, false), shown);
  std::string code;
  for (const char* dir :
       {"engine", "frontend", "scene_objects", "story_cutscenes", "conversations"})
    for (const auto& e : fs::recursive_directory_iterator(kSource + "/" + dir))
      if (e.path().extension() == ".cpp" || e.path().extension() == ".h") code += read(e.path());

  const auto rows = game::text_table_rows();
  std::size_t first = 0;
  while (first < rows.size() && rows[first].key != std::string_view("btn_delete")) ++first;
  ASSERT_LT(first + 28, rows.size());
  ASSERT_EQ(rows[first + 28].key, std::string_view("opt_no")) << "the stretch of 29 entries";
  for (std::size_t i = first; i <= first + 28; ++i) {
    const std::string key(rows[i].key);
    const bool used = shown.contains(key) || code.find('"' + key + '"') != std::string::npos;
    EXPECT_TRUE(used || left.contains(key)) << key << " is neither shown nor named";
  }
}

}  // namespace
