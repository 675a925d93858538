// The start of chapter III until chapter II's play writes its own: the state
// that play ends with (its events and the items it carries on), saved by the
// game's own save code in slot 0 at the first scene after "part5_title", where
// that card's spawn point stands. MURKMOOR_WRITE_SAVES=1 writes the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/saves/Game.h"
#include "engine/saves/save_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSave = fs::path(MURKMOOR_SOURCE_DIR) / "content/saves/chapter3.gd";

game::Game end_of_chapter_two() {
  game::Game g;
  g.new_game = false;
  g.pantalla_actual = "dan_house";
  // "step_position_dan_house", the spawn point "part5_title" names.
  g.char_position_x = -5;
  g.char_position_y = -3;
  g.time_played = 5400;
  g.play_date = {638000000000000000LL, game::date_time::kLocal};
  for (const char* e : {"cid_intro", "dan_explains_plan", "cidescapesbase", "act2", "cidpaygio",
                        "gfernetpig", "chestgrave", "mangfixedleg", "ch2_end_movie"})
    g.add_event(e);
  for (const char* item :
       {"few_gold_coins", "party_horn", "screwdriver", "biology_book", "sausage"})
    g.add_item(item, 1);
  return g;
}

TEST(Chapter3StartSave, HoldsTheEndOfChapterTwoAtDansHouse) {
  std::vector<game::Game> slots(6);
  slots[0] = end_of_chapter_two();
  const std::vector<std::uint8_t> bytes = game::encode_save_list(slots);
  if (std::getenv("MURKMOOR_WRITE_SAVES")) {
    std::ofstream out(kSave, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  std::ifstream in(kSave, std::ios::binary);
  ASSERT_TRUE(in) << kSave << " is missing: run with MURKMOOR_WRITE_SAVES=1";
  const std::vector<std::uint8_t> shipped((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
  const game::DecodedSaves read = game::decode_save_list(shipped);
  ASSERT_TRUE(read.games) << read.error;
  ASSERT_EQ(read.games->size(), 6u);
  EXPECT_EQ((*read.games)[0], slots[0]);
}

}  // namespace
