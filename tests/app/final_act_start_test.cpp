// The final act's start save, made from a real play of chapter III: its play
// runs here in the test's process, as the executable runs it, from the
// chapter's start save, and the game's save code writes the state it ends with
// at the final act's title card. The card itself records the final act's start
// when the save is resumed, so the save holds everything but that. Compared
// with the one that ships (MURKMOOR_WRITE_SAVES=1 writes it instead).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/root/root.h"
#include "engine/saves/save_file.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/install_hooks.h"
#include "input_script.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/scene_data/content_folder.h"
#include "save_file_copy.h"
#include "script_player.h"
#include "story_record.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = MURKMOOR_SOURCE_DIR;
const char* const kStartEvent = "final_act_started";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

nlohmann::json read_json(const fs::path& p) {
  std::ifstream in(p);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// The card's next scene and spawn point, and where that point stands.
struct Arrival {
  std::string scene, spawn;
  bool found = false;
  float x = 0, y = 0;
};

bool find_position(const nlohmann::json& objects, const std::string& name, float px, float py,
                   Arrival& out) {
  if (!objects.is_array()) return false;
  for (const auto& o : objects) {
    float x = px, y = py;
    if (o.contains("position") && o["position"].is_array() && o["position"].size() >= 2) {
      x += o["position"][0].get<float>();
      y += o["position"][1].get<float>();
    }
    if (o.value("name", "") == name) {
      out.x = x;
      out.y = y;
      return true;
    }
    if (o.contains("children") && find_position(o["children"], name, x, y, out)) return true;
    // An included template's objects stand under the include's own position.
    if (o.contains("include")) {
      const nlohmann::json t =
          read_json(kSource / "content/resources" / (o["include"].get<std::string>() + ".json"));
      for (const auto& top : t.value("objects", nlohmann::json::array()))
        if (find_position(top.value("children", nlohmann::json::array()), name, x, y, out))
          return true;
    }
  }
  return false;
}

Arrival final_act_arrival() {
  Arrival a;
  const nlohmann::json card = read_json(kSource / "content/scenes/part7_title.json");
  for (const auto& o : card.value("objects", nlohmann::json::array()))
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("class", "") == "Title_scene_bh") {
        a.scene = c.value("next_screen", "");
        a.spawn = c.value("spawn_postion", "none");
      }
  a.found = find_position(read_json(kSource / "content/scenes" / (a.scene + ".json"))["objects"],
                          a.spawn, 0, 0, a);
  return a;
}

class FinalActStart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("final_act_start_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    play();
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static void play() {
    std::vector<app::ScriptStep> steps;
    error_ = app::parse_script(read(kSource / "content/scripts/chapter3.txt"), steps);
    if (!error_.empty()) return;

    platform::RunConfig config;
    config.content_dir = kSource / "content";
    config.data_dir = dir_ / "data";
    config.config_dir = dir_ / "config";
    config.seed = 1;
    config.frame_time = 1.0f / 60.0f;
    platform::Run run(config);
    game::install_frontend_hooks();
    app::StoryRecord record(run, false);
    record.install();
    error_ = app::copy_save_file(run, read(kSource / "content/saves/chapter3.gd"));
    if (!error_.empty()) return;
    platform::ContentReport content = platform::load_content(run, config.content_dir);
    if (!content.ok()) {
      error_ = "the content is refused";
      return;
    }
    run.input().set_touch_screen(true);
    run.scenes().load(content.first_scene);
    app::ScriptPlayer player(run, std::nullopt, record);
    if (player.play(steps) != app::ScriptPlayer::End::finished) {
      error_ = player.failure();
      return;
    }
    scene_at_end_ = run.scenes().active_scene_name();

    // What the card would save, were it a scene that saves: the record as the
    // card opens, resumed at the card, which then records the final act's start.
    std::vector<game::Game> slots = game::saveload_bh::state().savedGames;
    game::Game& g = slots.at(static_cast<std::size_t>(game::saveload_bh::state().current_save));
    g = game::saveload_bh::get_currentGame();
    card_recorded_start_ = g.get_event(kStartEvent);
    g.remove_event(kStartEvent);
    g.pantalla_actual = "part7_title";
    const Arrival arrival = final_act_arrival();
    g.char_position_x = arrival.x;
    g.char_position_y = arrival.y;
    g.save_date();
    g.save_time_played(static_cast<int>(run.time()) - game::root::state().time_start_sesion);
    g.change = false;
    const std::vector<std::uint8_t> bytes = game::encode_save_list(slots);
    final_act_.assign(bytes.begin(), bytes.end());
  }

  static fs::path dir_;
  static std::string error_, final_act_, scene_at_end_;
  static bool card_recorded_start_;
};

fs::path FinalActStart::dir_;
std::string FinalActStart::error_;
std::string FinalActStart::final_act_;
std::string FinalActStart::scene_at_end_;
bool FinalActStart::card_recorded_start_ = false;

TEST_F(FinalActStart, IsTheStateTheChapterThreePlayLeavesAtTheFinalActsCard) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "part7_title");
  EXPECT_TRUE(card_recorded_start_) << "the card records the final act's start as it opens";

  const fs::path shipped = kSource / "content/saves/final_act.gd";
  if (std::getenv("MURKMOOR_WRITE_SAVES")) std::ofstream(shipped, std::ios::binary) << final_act_;
  EXPECT_TRUE(read(shipped) == final_act_) << shipped
                                           << " is not what chapter III's play makes; "
                                              "MURKMOOR_WRITE_SAVES=1 writes it again";

  const std::vector<std::uint8_t> bytes(final_act_.begin(), final_act_.end());
  game::DecodedSaves saves = game::decode_save_list(bytes);
  ASSERT_TRUE(saves.games) << saves.error;
  ASSERT_EQ(saves.games->size(), 6u);
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "part7_title") << "the save resumes at the card";
  EXPECT_FALSE(g.get_event(kStartEvent)) << "only the card records it";
  EXPECT_FALSE(g.new_game);
  const Arrival arrival = final_act_arrival();
  ASSERT_TRUE(arrival.found) << arrival.scene << " has no spawn point " << arrival.spawn;
  EXPECT_EQ(g.char_position_x, arrival.x);
  EXPECT_EQ(g.char_position_y, arrival.y);
  for (const char* e : {"act3", "openlavafall", "first_time_cave_jail", "mang_throws_rat"})
    EXPECT_TRUE(g.get_event(e)) << e;
  // What the final act's plays take from this chapter.
  std::vector<std::string> held;
  for (const game::Inventory_item& i : g.inventory)
    if (i.quantity > 0) held.push_back(i.name);
  for (const char* item : {"screwdriver", "rino_pic", "glue_rino_pic", "letter", "dead_fish",
                           "vudu_bear", "carbonised_rat"})
    EXPECT_THAT(held, ::testing::Contains(item));
  EXPECT_THAT(held, ::testing::Not(::testing::Contains("vhs"))) << "the escape used it up";
  for (std::size_t slot = 1; slot < saves.games->size(); ++slot)
    EXPECT_TRUE(saves.games->at(slot).new_game) << "slot " << slot << " stays fresh";
}

}  // namespace
