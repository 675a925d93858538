// The whole story by its plays: the main road from a new game, then each
// chapter's play from its start save, to the final act's end screen. Each play
// needs exit 0, and each chapter's start save holds what the play before it
// ended with: the story's events and the items held, replayed from that play's
// state trace over its own start (but for what the scene a save resumes in
// records by itself on arrival). Until every chapter's play and save ship,
// the chain is skipped, naming what it waits for.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/saves/Game.h"
#include "engine/saves/save_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = MURKMOOR_SOURCE_DIR;

struct Link {
  const char* script;
  const char* save;  // its start save; "" for a new game
};

const Link kChain[] = {
    {"main_road.txt", ""},           {"prelude.txt", "prelude.gd"},
    {"chapter1.txt", "chapter1.gd"}, {"chapter2.txt", "chapter2.gd"},
    {"chapter3.txt", "chapter3.gd"}, {"final_act.txt", "final_act.gd"},
};

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Story {
  std::set<std::string> events;
  std::map<std::string, int> items;
  std::string scene;  // where a save resumes
};

void first_time_events(const nlohmann::json& objects, std::set<std::string>& out) {
  if (!objects.is_array()) return;
  for (const auto& o : objects) {
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("class", "") == "cutscene_first_time") out.insert(c.value("event_name", ""));
    if (o.contains("children")) first_time_events(o["children"], out);
  }
}

// The events the scene records by itself on arrival: a save resuming there
// records them again, so it need not hold them.
std::set<std::string> recorded_on_arrival(const std::string& scene) {
  std::set<std::string> out;
  const fs::path file = kSource / "content/scenes" / (scene + ".json");
  if (!fs::exists(file)) return out;
  const nlohmann::json doc = nlohmann::json::parse(read(file), nullptr, false);
  if (doc.is_object()) first_time_events(doc.value("objects", nlohmann::json::array()), out);
  return out;
}

Story start_of(const fs::path& save) {
  Story s;
  if (save.empty()) return s;
  const std::string bytes = read(save);
  const game::DecodedSaves decoded =
      game::decode_save_list(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  if (!decoded.games) {
    ADD_FAILURE() << save << ": " << decoded.error;
    return s;
  }
  const game::Game& g = decoded.games->at(0);
  s.events.insert(g.saved_events.begin(), g.saved_events.end());
  for (const game::Inventory_item& i : g.inventory) s.items[i.name] = i.quantity;
  s.scene = g.pantalla_actual;
  return s;
}

// Plays the script on a device of its own; the state trace applied to `story`.
int play(const Link& link, Story& story, std::string& err) {
  const fs::path dir =
      fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "plays" / ("chain_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string cmd = std::string("'") + MURKMOOR_EXECUTABLE + "' --data '" +
                    (dir / "data").string() + "' --config '" + (dir / "config").string() +
                    "' --script '" + (kSource / "content/scripts" / link.script).string() +
                    "' --trace-state";
  if (*link.save) cmd += " --save-file '" + (kSource / "content/saves" / link.save).string() + "'";
  cmd += " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "' </dev/null";
  const int status = std::system(cmd.c_str());
  err = read(dir / "err.txt");
  std::istringstream in(read(dir / "out.txt"));
  for (std::string l; std::getline(in, l);) {
    const std::size_t at = l.find(" state ");
    if (at == std::string::npos) continue;
    const std::string s = l.substr(at + 7);
    if (s.rfind("event ", 0) == 0) {
      const std::string name = s.substr(6);
      const std::string removed = " removed";
      if (name.size() > removed.size() &&
          name.compare(name.size() - removed.size(), removed.size(), removed) == 0)
        story.events.erase(name.substr(0, name.size() - removed.size()));
      else
        story.events.insert(name);
    } else if (s.rfind("item ", 0) == 0) {
      // "item NAME +Q (held H)"
      const std::size_t space = s.find(' ', 5);
      const std::size_t held = s.find("(held ");
      if (space == std::string::npos || held == std::string::npos) continue;
      const std::string name = s.substr(5, space - 5);
      const int count = std::atoi(s.c_str() + held + 6);
      if (count > 0)
        story.items[name] = count;
      else
        story.items.erase(name);
    }
  }
  fs::remove_all(dir);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoryChain, PlaysFromANewGameToTheEndScreenEachChapterStartingWhereTheLastEnded) {
  std::string waiting;
  for (const Link& link : kChain) {
    if (!fs::exists(kSource / "content/scripts" / link.script))
      waiting += std::string(" ") + link.script;
    if (*link.save && !fs::exists(kSource / "content/saves" / link.save))
      waiting += std::string(" ") + link.save;
  }
  if (!waiting.empty()) GTEST_SKIP() << "the chain waits for:" << waiting;

  Story ended;
  bool first = true;
  for (const Link& link : kChain) {
    SCOPED_TRACE(link.script);
    Story story = *link.save ? start_of(kSource / "content/saves" / link.save) : Story{};
    if (!first) {
      for (const std::string& e : recorded_on_arrival(story.scene))
        if (!story.events.count(e)) ended.events.erase(e);
      std::vector<std::string> missing, extra;
      std::set_difference(ended.events.begin(), ended.events.end(), story.events.begin(),
                          story.events.end(), std::back_inserter(missing));
      std::set_difference(story.events.begin(), story.events.end(), ended.events.begin(),
                          ended.events.end(), std::back_inserter(extra));
      EXPECT_EQ(story.events, ended.events)
          << link.save << " holds other events: without " << ::testing::PrintToString(missing)
          << ", with " << ::testing::PrintToString(extra);
      EXPECT_EQ(story.items, ended.items) << link.save << " holds other items";
    }
    first = false;
    std::string err;
    ASSERT_EQ(play(link, story, err), 0) << err;
    ended = story;
  }
  EXPECT_TRUE(ended.events.count("game_won"));
}

}  // namespace
