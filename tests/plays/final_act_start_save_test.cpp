// The final act's start save, content/saves/final_act.gd, stands in for the end
// of the underworld chapter until that chapter's play writes it: slot 0 holds
// the state the jail escape leaves (the items the final act needs among them),
// resuming at the final act's title card; the other five slots are fresh. It is
// written by the game's own save code: with MURKMOOR_WRITE_SAVES set the test
// writes the file, otherwise it checks that the shipped file is that stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/saves/Game.h"
#include "engine/saves/save_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSave = fs::path(MURKMOOR_SOURCE_DIR) / "content/saves/final_act.gd";

game::Game underworld_chapter_end() {
  game::Game g;
  g.play_date = {638700000000000000, game::date_time::kLocal};
  g.pantalla_actual = "part7_title";
  g.chapter = 6;
  g.time_played = 14400;
  g.char_position_x = -5.5f;  // the card's arrival point at the gate
  g.char_position_y = -3.0f;
  g.new_game = false;
  for (const char* e : {"cid_intro",
                        "act1",
                        "act2",
                        "act3",
                        "cid_enter_dan_house",
                        "cid_enters_underworld",
                        "potasium_deton",
                        "marketwagonpush",
                        "evil_juice_bottle",
                        "disc_coupon",
                        "cid_first_time_sewers",
                        "card",
                        "dead_wild_boar_hair",
                        "letter",
                        "cid_give_wlockID",
                        "impcard",
                        "cid_has_freedrinks",
                        "out_of_dimonds",
                        "dish_towe",
                        "beto_gets_hurt",
                        "hammer",
                        "cid_give_discount",
                        "cid_buy_VHS",
                        "headphones_off",
                        "radio",
                        "event_coconut",
                        "coconut",
                        "crabruber",
                        "crab",
                        "fishbarf",
                        "dead_fish",
                        "darklairopen",
                        "first_time_darklair",
                        "nails",
                        "plush_snake",
                        "ghost_book",
                        "cid_know_ghost_ritual",
                        "cid_ofer_dead_explorer1",
                        "cid_ofer_dead_explorer2",
                        "cid_ofer_dead_explorer3",
                        "cid_awakes_explorer_ghost",
                        "ghostly_scared",
                        "gost_ecto",
                        "openlavafall",
                        "bridge_fixed",
                        "lavacaveswitch",
                        "lavacavermapbreak",
                        "first_time_cave_jail",
                        "mang_throws_rat",
                        "dead_rat"})
    g.add_event(e);
  for (const char* i : {"screwdriver", "biology_book", "sausage", "card", "ghost_book", "rino_pic",
                        "glue_rino_pic", "letter", "dead_fish", "vudu_bear", "carbonised_rat"})
    g.add_item(i, 1);
  g.change = false;
  return g;
}

std::vector<std::uint8_t> expected_stream() {
  std::vector<game::Game> slots(6);
  slots[0] = underworld_chapter_end();
  return game::encode_save_list(slots);
}

TEST(FinalActStartSave, IsTheUnderworldChaptersEndInTheGamesOwnSaveStream) {
  const std::vector<std::uint8_t> bytes = expected_stream();
  if (std::getenv("MURKMOOR_WRITE_SAVES")) {
    std::ofstream out(kSave, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "could not write " << kSave;
    return;
  }
  std::ifstream in(kSave, std::ios::binary);
  ASSERT_TRUE(in) << kSave << " is missing (MURKMOOR_WRITE_SAVES=1 writes it)";
  const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(shipped, bytes) << kSave << " is not the stream this test writes";
  const game::DecodedSaves decoded = game::decode_save_list(shipped);
  ASSERT_TRUE(decoded.games) << decoded.error;
  EXPECT_EQ(decoded.games->at(0).pantalla_actual, "part7_title");
}

}  // namespace
