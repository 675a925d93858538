// The saves the prelude hands on, made from a real play of it: the prelude's
// own play runs here in the test's process, as the executable runs it, and the
// game's save code writes what the play ends with. The side play's start is the
// game's own automatic save in the hall with the machine fixed (before the
// lever); chapter I's start is the state at the chapter I card, in chapter I's
// first scene at the card's spawn point. Each is compared with the one that
// ships (MURKMOOR_WRITE_SAVES=1 writes them instead).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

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
using ::testing::ElementsAreArray;

const fs::path kSource = MURKMOOR_SOURCE_DIR;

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

// Where chapter I's card puts the player: its spawn point in its next scene,
// once chapter I has them; the scene's origin until then.
struct Arrival {
  std::string scene;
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
  }
  return false;
}

Arrival chapter_one_arrival() {
  Arrival a;
  std::string spawn = "none";
  const nlohmann::json card = read_json(kSource / "content/scenes/part2_title.json");
  for (const auto& o : card.value("objects", nlohmann::json::array()))
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("class", "") == "Title_scene_bh") {
        a.scene = c.value("next_screen", "");
        spawn = c.value("spawn_postion", "none");
      }
  if (spawn != "none")
    find_position(read_json(kSource / "content/scenes" / (a.scene + ".json"))["objects"], spawn, 0,
                  0, a);
  return a;
}

bool write_saves() {
  return std::getenv("MURKMOOR_WRITE_SAVES") != nullptr;
}

void ship_or_compare(const fs::path& shipped, const std::string& made) {
  if (write_saves()) std::ofstream(shipped, std::ios::binary) << made;
  EXPECT_TRUE(read(shipped) == made) << shipped
                                     << " is not what the prelude's play makes; "
                                        "MURKMOOR_WRITE_SAVES=1 writes it again";
}

class ChapterSaves : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("chapter_saves_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    play();
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The prelude's play, set up as the executable sets up a run; the side
  // play's start is taken before the lever is pulled for real.
  static void play() {
    std::vector<app::ScriptStep> steps;
    error_ = app::parse_script(read(kSource / "content/scripts/prelude.txt"), steps);
    if (!error_.empty()) return;
    // The lever pulled once the machine works: the last use of the lever.
    auto pull = std::find_if(steps.rbegin(), steps.rend(), [](const app::ScriptStep& s) {
      return s.kind == app::ScriptStep::Kind::verb && s.name == "hall_castle_trapdoorlever";
    });
    const std::vector<app::ScriptStep> before(steps.begin(), pull.base() - 1);
    const std::vector<app::ScriptStep> after(pull.base() - 1, steps.end());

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
    error_ = app::copy_save_file(run, read(kSource / "content/saves/prelude.gd"));
    if (!error_.empty()) return;
    platform::ContentReport content = platform::load_content(run, config.content_dir);
    if (!content.ok()) {
      error_ = "the content is refused";
      return;
    }
    run.input().set_touch_screen(true);
    run.scenes().load(content.first_scene);
    app::ScriptPlayer player(run, std::nullopt, record);
    if (player.play(before) != app::ScriptPlayer::End::finished) {
      error_ = player.failure();
      return;
    }
    side_start_ = read(config.data_dir / game::saveload_bh::state().filename.substr(1));
    if (player.play(after) != app::ScriptPlayer::End::finished) {
      error_ = player.failure();
      return;
    }
    scene_at_end_ = run.scenes().active_scene_name();

    // What the card would save, were it a scene that saves: the record as a
    // save at this moment leaves it, in the next chapter's first scene.
    std::vector<game::Game> slots = game::saveload_bh::state().savedGames;
    game::Game& g = slots.at(static_cast<std::size_t>(game::saveload_bh::state().current_save));
    g = game::saveload_bh::get_currentGame();
    const Arrival arrival = chapter_one_arrival();
    g.pantalla_actual = arrival.scene;
    g.char_position_x = arrival.x;
    g.char_position_y = arrival.y;
    g.save_date();
    g.save_time_played(static_cast<int>(run.time()) - game::root::state().time_start_sesion);
    g.change = false;
    const std::vector<std::uint8_t> bytes = game::encode_save_list(slots);
    chapter_one_.assign(bytes.begin(), bytes.end());
  }

  static fs::path dir_;
  static std::string error_, side_start_, chapter_one_, scene_at_end_;
};

fs::path ChapterSaves::dir_;
std::string ChapterSaves::error_;
std::string ChapterSaves::side_start_;
std::string ChapterSaves::chapter_one_;
std::string ChapterSaves::scene_at_end_;

TEST_F(ChapterSaves, ThePreludesPlayEndsOnTheChapterOneCard) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "part2_title");
}

TEST_F(ChapterSaves, TheSidePlaysStartIsTheHallSavedWithTheMachineFixed) {
  ASSERT_EQ(error_, "");
  ship_or_compare(kSource / "content/saves/prelude_side.gd", side_start_);
  const std::vector<std::uint8_t> bytes(side_start_.begin(), side_start_.end());
  game::DecodedSaves saves = game::decode_save_list(bytes);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "cid_hall");
  EXPECT_TRUE(g.get_event("trapdoor_fixed"));
  EXPECT_FALSE(g.get_event("cid_trapdoor_ready"));
  EXPECT_FALSE(g.get_event("dan_trapped"));
}

TEST_F(ChapterSaves, ChapterOnesStartIsTheStateAtTheCardInChapterOnesFirstScene) {
  ASSERT_EQ(error_, "");
  ship_or_compare(kSource / "content/saves/chapter1.gd", chapter_one_);
  const std::vector<std::uint8_t> bytes(chapter_one_.begin(), chapter_one_.end());
  game::DecodedSaves saves = game::decode_save_list(bytes);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "town_square");
  for (const char* e : {"act1", "dan_explains_plan", "romeros_intro", "movie_domingo_missing"})
    EXPECT_TRUE(g.get_event(e)) << e;
  std::vector<std::string> held;
  for (const game::Inventory_item& i : g.inventory)
    if (i.quantity > 0) held.push_back(i.name);
  EXPECT_THAT(held, ElementsAreArray({"cane", "bycicle_horn", "old_coat", "screwdriver", "soap"}))
      << "what chapter I carries on";
  EXPECT_TRUE(g.IsVariable("TalkAboutEverything05")) << "Dan's beat heard, for its achievement";
  EXPECT_FALSE(g.new_game);
}

}  // namespace
