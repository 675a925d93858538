// The chapter's end plays again whenever its scenes are entered ("ch2_end_movie"
// stays recorded, and nothing records that it was seen), so no scene after it
// may lead back there: from the second interlude's card on, no door or card of
// the shipped scenes (and of the templates they include) reaches one of them.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(MURKMOOR_SOURCE_DIR) / "content";

nlohmann::json load(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

// The scenes a file's doors, cards and scene fields name, and the templates it includes.
void links_of(const nlohmann::json& v, std::set<std::string>& scenes,
              std::set<std::string>& includes) {
  if (v.is_object()) {
    for (const char* field : {"door_destination", "next_screen", "scene", "scene_name"})
      if (v.contains(field) && v[field].is_string()) scenes.insert(v[field].get<std::string>());
    if (v.contains("include") && v["include"].is_string())
      includes.insert(v["include"].get<std::string>());
  }
  if (v.is_array() || v.is_object())
    for (const auto& e : v) links_of(e, scenes, includes);
}

std::set<std::string> leads_to(const std::string& scene) {
  std::set<std::string> scenes, includes, seen;
  links_of(load(kContent / "scenes" / (scene + ".json")), scenes, includes);
  while (!includes.empty()) {
    const std::string t = *includes.begin();
    includes.erase(includes.begin());
    if (!seen.insert(t).second) continue;
    const fs::path file = kContent / "resources" / (t + ".json");
    if (fs::exists(file)) links_of(load(file), scenes, includes);
  }
  return scenes;
}

TEST(Chapter2Routes, NothingAfterTheChaptersEndLeadsBackIntoIt) {
  const std::set<std::string> ending = {"graveyard",   "town_front_tabern",
                                        "town_square", "cid_castle_front",
                                        "cid_hall",    "cid_bedroom_vigo"};
  std::set<std::string> reached;
  std::deque<std::string> next = {"part5_title"};
  while (!next.empty()) {
    const std::string s = next.front();
    next.pop_front();
    if (!fs::exists(kContent / "scenes" / (s + ".json")) || !reached.insert(s).second) continue;
    for (const std::string& to : leads_to(s)) {
      EXPECT_FALSE(ending.count(to))
          << s << " leads to " << to << ", where the chapter's end replays";
      next.push_back(to);
    }
  }
  EXPECT_TRUE(reached.count("part5_title"));
}

}  // namespace
