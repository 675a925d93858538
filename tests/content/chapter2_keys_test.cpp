// Every text of chapter two is used by a shipped scene or by the game's code,
// except those listed here with the reason nothing speaks them. The chapter's
// entries are their places in the text table: the characters, food and drink
// of town (886-1004), the crypt (1076-1147), the chapter's conversations and
// scenes (2575-3491) and Vigo in the bedroom (3492-3523).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = MURKMOOR_SOURCE_DIR;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys of the table in fill order (its first line names the columns).
std::vector<std::string> table_keys() {
  std::vector<std::string> keys;
  std::istringstream lines(read(kRoot / "localization/text_table.tsv"));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line))
    if (!line.empty()) keys.push_back(line.substr(0, line.find('\t')));
  return keys;
}

void texts_of(const nlohmann::json& v, std::set<std::string>& out) {
  if (v.is_string()) out.insert(v.get<std::string>());
  if (v.is_array() || v.is_object())
    for (const auto& e : v) texts_of(e, out);
}

// Every text a shipped content file holds, every string in the game's code,
// and the keys of the series the code names as "stem", first, last.
std::set<std::string> used_texts() {
  std::set<std::string> used;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "content"))
    if (e.path().extension() == ".json") texts_of(nlohmann::json::parse(read(e.path())), used);
  const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  const std::regex series(R"re("([A-Za-z0-9_]+)"\s*,\s*(\d+)\s*,\s*(\d+))re");
  for (const char* folder :
       {"engine", "scene_objects", "conversations", "story_cutscenes", "frontend"})
    for (const auto& e : fs::recursive_directory_iterator(kRoot / folder)) {
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      const std::string code = read(e.path());
      for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
        used.insert((*m)[1]);
      for (std::sregex_iterator m(code.begin(), code.end(), series), end; m != end; ++m)
        for (int n = std::stoi((*m)[2]); n <= std::stoi((*m)[3]); ++n)
          used.insert((*m)[1].str() + std::to_string(n));
    }
  return used;
}

// An item's description ("<item>_desc", "<item>_desc_<n>") and its refusals
// ("<item>_generic_no_<n>") are read by the inventory and the hotspots from
// the item's name.
bool used_key(const std::string& key, const std::set<std::string>& used) {
  if (used.count(key)) return true;
  static const std::regex by_item(R"re(^(.+)_(desc(_\d+)?|generic_no_\d+)$)re");
  std::smatch m;
  return std::regex_match(key, m, by_item) && used.count(m[1]);
}

std::vector<std::string> stem(const std::string& s, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(s + std::to_string(n));
  return out;
}

TEST(Chapter2Keys, EveryTextIsUsedButThoseLeftForAReason) {
  const std::vector<std::string> keys = table_keys();
  const std::set<std::string> used = used_texts();
  std::vector<std::string> unused;
  for (auto [first, last] : {std::pair{886, 1004}, {1076, 1147}, {2575, 3491}, {3492, 3523}})
    for (int place = first; place <= last; ++place)
      if (!used_key(keys.at(static_cast<std::size_t>(place - 1)), used))
        unused.push_back(keys[static_cast<std::size_t>(place - 1)]);

  std::vector<std::string> left;
  auto add = [&](std::vector<std::string> more) {
    left.insert(left.end(), more.begin(), more.end());
  };
  // No refusal reads a line by the item and the hotspot together.
  add({"green_lizard_tail_item_legpot", "sausage_werewolf", "sausage_weird_demons"});
  // The scales are handed over by the fish's talk, never picked up.
  add({"piranha_scales_exam", "piranha_scales_grab"});
  // Demon Pedro stands in the alley, which names him by its own keys.
  add({"demon_pedro", "demon_pedro_exam", "demon_pedro_nograb"});
  // The crypt's first entry speaks thirty lines; the walrus's cafe nine.
  add({"hunters_cript_31"});
  add(stem("walrus_alt_item_cafe_", 10, 17));
  // Demon Pedro's tree, a class of the town, names its rows by the stem
  // "dpedro_" and what follows, which this search does not put together; the
  // replaced opening's first line, the card's and the sausage's rows name
  // their whole keys.
  add(stem("dpedro_intro_", 1, 10));
  add(stem("dpedro_introb_", 1, 2));
  add(stem("dpedro_introc_", 2, 16));
  add(stem("dpedro_a_", 1, 5));
  add(stem("dpedro_b_", 1, 5));
  add(stem("dpedro_b1_", 1, 5));
  add(stem("dpedro_b2_", 2, 5));
  add({"dpedro_b3_2"});
  add(stem("dpedro_b3no_", 2, 4));
  add(stem("dpedro_exit_", 1, 2));
  // Scripts that skip a line of their series: Frank's throw, Giovani's change,
  // the tavern front's fifth line, the hall's fourth and fifth, the bedroom's
  // seventh.
  add({"gamblers_sausage_7", "gio_money_9"});
  add({"rom_were_5", "rom_front_castle_4", "rom_front_castle_5", "cid_bed_vigo_7"});
  // The crypt's mongoose opens every talk with the same greeting, mended or not.
  add(stem("mong_cript_f_intro_", 1, 2));

  EXPECT_EQ(std::set<std::string>(unused.begin(), unused.end()),
            std::set<std::string>(left.begin(), left.end()));
}

}  // namespace
