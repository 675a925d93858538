// Chapter II's play run by the executable from chapter II's start save: the
// demons, the dice, the cafe of the dead, the potion, the pig's chest and the
// chapter's end from the crypt to the second interlude's card. And chapter
// III's start save, made from the same play run in the test's own process and
// written by the game's save code (MURKMOOR_WRITE_SAVES=1 writes it again),
// kept equal to what the play records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "chapter1_save_kit.h"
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

// `wanted` appears in `all` in this order, other lines between.
::testing::AssertionResult in_order(const std::vector<std::string>& all,
                                    const std::vector<std::string>& wanted) {
  auto at = all.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, all.end(), w);
    if (at == all.end()) return ::testing::AssertionFailure() << "'" << w << "' not in order";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

std::map<std::string, int> held(const game::Game& g) {
  std::map<std::string, int> out;
  for (const game::Inventory_item& i : g.inventory)
    if (i.quantity > 0) out[i.name] = i.quantity;
  return out;
}

// Where the second interlude's card leads: its next scene, at its spawn point
// when it names one that the scene holds, else at the scene's origin.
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

Arrival card_arrival() {
  Arrival a;
  std::string spawn = "none";
  const nlohmann::json card = read_json(kSource / "content/scenes/part5_title.json");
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

class ChapterTwoPlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("chapter2_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    trace_ = chapter1_plays::play(dir_ / "exe", (kSource / "content/scripts/chapter2.txt").string(),
                                  (kSource / "content/saves/chapter2.gd").string());
    play_in_process();
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The play as the executable runs it, then the state it ends with saved as
  // chapter III's start, where the card leads.
  static void play_in_process() {
    std::vector<app::ScriptStep> steps;
    error_ = app::parse_script(read(kSource / "content/scripts/chapter2.txt"), steps);
    if (!error_.empty()) return;
    platform::RunConfig config;
    config.content_dir = kSource / "content";
    config.data_dir = dir_ / "in_process" / "data";
    config.config_dir = dir_ / "in_process" / "config";
    config.seed = 1;
    config.frame_time = 1.0f / 60.0f;
    platform::Run run(config);
    game::install_frontend_hooks();
    app::StoryRecord record(run, false);
    record.install();
    error_ = app::copy_save_file(run, read(kSource / "content/saves/chapter2.gd"));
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
    std::vector<game::Game> slots = game::saveload_bh::state().savedGames;
    game::Game& g = slots.at(static_cast<std::size_t>(game::saveload_bh::state().current_save));
    g = game::saveload_bh::get_currentGame();
    const Arrival arrival = card_arrival();
    g.pantalla_actual = arrival.scene;
    g.char_position_x = arrival.x;
    g.char_position_y = arrival.y;
    g.save_date();
    g.save_time_played(static_cast<int>(run.time()) - game::root::state().time_start_sesion);
    g.change = false;
    chapter_three_ = game::encode_save_list(slots);
  }

  static fs::path dir_;
  static chapter1_plays::Trace trace_;
  static std::string error_, scene_at_end_;
  static std::vector<std::uint8_t> chapter_three_;
};

fs::path ChapterTwoPlay::dir_;
chapter1_plays::Trace ChapterTwoPlay::trace_;
std::string ChapterTwoPlay::error_;
std::string ChapterTwoPlay::scene_at_end_;
std::vector<std::uint8_t> ChapterTwoPlay::chapter_three_;

TEST_F(ChapterTwoPlay, RunsFromTheCastleFrontToTheSecondInterludesCard) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_EQ(trace_.err, "") << "no warnings or errors";
  const std::vector<std::string> scenes = trace_.of("scene");
  EXPECT_TRUE(in_order(scenes, {"main_menu",
                                "cid_castle_front",
                                "town_alley",
                                "cid_castle_front",
                                "town_alley",
                                "tabern",
                                "graveyard",
                                "cript",
                                "tabern",
                                "town_front_tabern",
                                "mayor_office",
                                "graveyard",
                                "town_square",
                                "tabern",
                                "cript",
                                "graveyard",
                                "cript",
                                "graveyard",
                                "town_front_tabern",
                                "mayor_office",
                                "graveyard",
                                "graveyard_bottom",
                                "graveyard",
                                "cript",
                                "graveyard",
                                "town_front_tabern",
                                "cid_castle_front",
                                "cid_hall",
                                "cid_bedroom_vigo",
                                "part5_title"}));
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back(), "part5_title");
}

TEST_F(ChapterTwoPlay, TheStoryRecordsTheChainInItsOrder) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_TRUE(in_order(trace_.of("state"), {"event cid3demnames",
                                            "event cidgstuff",
                                            "item hotdog_card +1 (held 1)",
                                            "item hotdog_card -1 (held 0)",
                                            "event cidhotdogdemons",
                                            "event mushfert",
                                            "item mushroom_spores +1 (held 1)",
                                            "item sausage +1 (held 1)",
                                            "item town_alley_sugar_cubes +1 (held 1)",
                                            "item piece_of_bread +1 (held 1)",
                                            "event diceshortevent",
                                            "item dice +1 (held 1)",
                                            "event cidusesugarcubes",
                                            "item sausage +1 (held 1)",
                                            "event cidwindice",
                                            "item lot_of_money +1 (held 1)",
                                            "item few_gold_coins +1 (held 1)",
                                            "event cidpaygio",
                                            "event cidknowromerocript",
                                            "line hunters_cript_30 by foxy_alt",
                                            "event cidknowcafe",
                                            "item bowl_of_salt +1 (held 1)",
                                            "item glas_fernet +1 (held 1)",
                                            "event domingooutriver",
                                            "item piranha_scales +1 (held 1)",
                                            "item anti_guil_pills +1 (held 1)",
                                            "item grelk_tongue +1 (held 1)",
                                            "item tongue_sandwitch +1 (held 1)",
                                            "event vm_give_tomato",
                                            "item tomatoe +1 (held 1)",
                                            "item paper_boat +1 (held 1)",
                                            "event bobgiveboat",
                                            "event cidgivefishscales",
                                            "event cidgivepillsag",
                                            "event cidgivetomato",
                                            "event cidgivehat",
                                            "item cafe_muerte +1 (held 1)",
                                            "event cidcompcafe",
                                            "event walawake",
                                            "event graveyard_cafe_ligths",
                                            "item bone +1 (held 1)",
                                            "item bone -1 (held 0)",
                                            "event cidnoneedbones",
                                            "event green_lizard_appear",
                                            "item green_lizard_tail +1 (held 1)",
                                            "item purple_lizz_tail +1 (held 1)",
                                            "event flyinlove",
                                            "item fly_hair +1 (held 1)",
                                            "item worm_sufle +1 (held 1)",
                                            "event gsuflepig",
                                            "event gsandwitchpig",
                                            "event gfernetpig",
                                            "event chestgrave",
                                            "event pig_goes_away_graveyard",
                                            "event cid_give_pliz",
                                            "event cid_give_salt",
                                            "event cid_give_flyhair",
                                            "event mangfixedleg",
                                            "line rom_grave_4 by foxy_alt",
                                            "event ch2_end_movie",
                                            "line rom_were_7 by foxy_tabfront",
                                            "line cid_bed_vigo_31 by ch2_end_bedroom/dan_voice",
                                            "input free"}));
}

TEST_F(ChapterTwoPlay, LeavesNoDirectorRunningAndInputFreeAtTheEnd) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  int starts = 0, ends = 0;
  for (const std::string& s : trace_.of("state")) {
    starts += s.starts_with("director start ");
    ends += s.starts_with("director end ");
  }
  EXPECT_EQ(starts, ends) << "every story scene comes to its end";
  ASSERT_FALSE(trace_.of("state").empty());
  EXPECT_EQ(trace_.of("state").back(), "input free");
}

TEST_F(ChapterTwoPlay, ChapterThreesStartIsTheStateTheCardLeadsTo) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "part5_title");
  EXPECT_EQ(chapter1_plays::keep_save(kSource / "content/saves/chapter3.gd", chapter_three_), "");

  game::DecodedSaves saves = game::decode_save_list(chapter_three_);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, card_arrival().scene);
  EXPECT_FALSE(g.new_game);
  for (const char* e : {"act2", "cidescapesbase", "mangfixedleg", "ch2_end_movie"})
    EXPECT_TRUE(g.get_event(e)) << e;
  // The stake the dice gave back stays; the spores went to Betsy, the bone to
  // Jack, the fernet to the pig.
  EXPECT_EQ(held(g), (std::map<std::string, int>{{"biology_book", 1},
                                                 {"few_gold_coins", 1},
                                                 {"party_horn", 1},
                                                 {"sausage", 1},
                                                 {"screwdriver", 1}}))
      << "what chapter III carries on";
}

TEST_F(ChapterTwoPlay, ChapterThreesStartHoldsWhatThePlayRecorded) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  game::Game expected = chapter1_plays::slot0(kSource / "content/saves/chapter2.gd");
  chapter1_plays::apply_trace(expected, trace_);
  const game::Game shipped = chapter1_plays::slot0(kSource / "content/saves/chapter3.gd");
  EXPECT_THAT(shipped.saved_events, ElementsAreArray(expected.saved_events));
  EXPECT_EQ(held(shipped), held(expected));
  EXPECT_EQ(shipped.pantalla_actual, card_arrival().scene);
}

}  // namespace
