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

#include <algorithm>
#include <filesystem>

#include "engine/saves/save_file.h"
#include "in_process_play.h"
#include "input_script.h"
#include "support/card_arrival.h"
#include "support/chapter_save.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

const fs::path kSource = MURKMOOR_SOURCE_DIR;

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
    // The lever pulled once the machine works: the last use of the lever.
    auto pull = [](const std::vector<app::ScriptStep>& steps) {
      auto last = std::find_if(steps.rbegin(), steps.rend(), [](const app::ScriptStep& s) {
        return s.kind == app::ScriptStep::Kind::verb && s.name == "hall_castle_trapdoorlever";
      });
      return static_cast<std::size_t>(last.base() - 1 - steps.begin());
    };
    // What the card would save, were it a scene that saves: the record as a
    // save at this moment leaves it, in the next chapter's first scene.
    const chapter_play::Arrival arrival = chapter_play::card_arrival("part2_title");
    auto at_the_card = [&](platform::Run&, game::Game& g) {
      g.pantalla_actual = arrival.scene;
      g.char_position_x = arrival.x;
      g.char_position_y = arrival.y;
    };
    const chapter_play::InProcessPlay played =
        chapter_play::play_in_process(dir_, kSource / "content/scripts/prelude.txt",
                                      kSource / "content/saves/prelude.gd", at_the_card, pull);
    error_ = played.error;
    scene_at_end_ = played.scene_at_end;
    side_start_ = played.saved_at_cut;
    chapter_one_ = played.save;
  }

  static fs::path dir_;
  static std::string error_, scene_at_end_;
  static std::vector<std::uint8_t> side_start_, chapter_one_;
};

fs::path ChapterSaves::dir_;
std::string ChapterSaves::error_;
std::vector<std::uint8_t> ChapterSaves::side_start_;
std::vector<std::uint8_t> ChapterSaves::chapter_one_;
std::string ChapterSaves::scene_at_end_;

TEST_F(ChapterSaves, ThePreludesPlayEndsOnTheChapterOneCard) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "part2_title");
}

TEST_F(ChapterSaves, TheSidePlaysStartIsTheHallSavedWithTheMachineFixed) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(chapter_play::keep_save(kSource / "content/saves/prelude_side.gd", side_start_), "");
  game::DecodedSaves saves = game::decode_save_list(side_start_);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "cid_hall");
  EXPECT_TRUE(g.get_event("trapdoor_fixed"));
  EXPECT_FALSE(g.get_event("cid_trapdoor_ready"));
  EXPECT_FALSE(g.get_event("dan_trapped"));
}

TEST_F(ChapterSaves, ChapterOnesStartIsTheStateAtTheCardInChapterOnesFirstScene) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(chapter_play::keep_save(kSource / "content/saves/chapter1.gd", chapter_one_), "");
  game::DecodedSaves saves = game::decode_save_list(chapter_one_);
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
