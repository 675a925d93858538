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

#include "engine/saves/save_file.h"
#include "in_process_play.h"
#include "support/card_arrival.h"
#include "support/chapter_save.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = MURKMOOR_SOURCE_DIR;
const char* const kStartEvent = "final_act_started";

// The card's next scene and spawn point, and where that point stands.
chapter_play::Arrival final_act_arrival() {
  return chapter_play::card_arrival("part7_title");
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
    // What the card would save, were it a scene that saves: the record as the
    // card opens, resumed at the card, which then records the final act's start.
    const chapter_play::Arrival arrival = final_act_arrival();
    auto at_the_card = [&](platform::Run&, game::Game& g) {
      card_recorded_start_ = g.get_event(kStartEvent);
      g.remove_event(kStartEvent);
      g.pantalla_actual = "part7_title";
      g.char_position_x = arrival.x;
      g.char_position_y = arrival.y;
    };
    const chapter_play::InProcessPlay played =
        chapter_play::play_in_process(dir_, kSource / "content/scripts/chapter3.txt",
                                      kSource / "content/saves/chapter3.gd", at_the_card);
    error_ = played.error;
    scene_at_end_ = played.scene_at_end;
    final_act_ = played.save;
  }

  static fs::path dir_;
  static std::string error_, scene_at_end_;
  static std::vector<std::uint8_t> final_act_;
  static bool card_recorded_start_;
};

fs::path FinalActStart::dir_;
std::string FinalActStart::error_;
std::vector<std::uint8_t> FinalActStart::final_act_;
std::string FinalActStart::scene_at_end_;
bool FinalActStart::card_recorded_start_ = false;

TEST_F(FinalActStart, IsTheStateTheChapterThreePlayLeavesAtTheFinalActsCard) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "part7_title");
  EXPECT_TRUE(card_recorded_start_) << "the card records the final act's start as it opens";

  EXPECT_EQ(chapter_play::keep_save(kSource / "content/saves/final_act.gd", final_act_), "");

  game::DecodedSaves saves = game::decode_save_list(final_act_);
  ASSERT_TRUE(saves.games) << saves.error;
  ASSERT_EQ(saves.games->size(), 6u);
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "part7_title") << "the save resumes at the card";
  EXPECT_FALSE(g.get_event(kStartEvent)) << "only the card records it";
  EXPECT_FALSE(g.new_game);
  const chapter_play::Arrival arrival = final_act_arrival();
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
