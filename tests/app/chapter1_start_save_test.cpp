// The start of chapter I until the prelude's play writes it: the prelude's end
// (its events, the five items it carries over) in the town square, where the
// second title card leaves the player.
#include <gtest/gtest.h>

#include "chapter1_save_kit.h"

namespace {

using namespace chapter1_plays;

TEST(Chapter1StartSave, IsThePreludesEndInTheTownSquare) {
  const game::Game g = saved_game(
      {"cid_intro",
       "cane",
       "rusty_chain",
       "bycicle_horn",
       "old_coat",
       "multy_screwdriver_empty",
       "trapdoor_lever_first_use",
       "front_castle_dan_teapot_diag1_pregunta_1",
       "front_castle_dan_teapot_diag1_pregunta_5",
       "front_castle_dan_teapot_diag1_pregunta_5_2",
       "open_cid_castle_basement_door",
       "bath_key",
       "screwdriver_bit",
       "use_screwdriver_with_clock",
       "grab_gears_cid_castle_dorm",
       "open_cid_castle_bath_door",
       "soap",
       "oiled_chain",
       "trapdoor_machine_has_cogs",
       "trapdoor_machine_has_chain",
       "trapdoor_fixed",
       "cid_trapdoor_ready",
       "dan_trapped",
       "act1",
       "dan_explains_plan",
       "romeros_intro",
       "movie_domingo_missing"},
      {{"cane", 1}, {"bycicle_horn", 1}, {"old_coat", 1}, {"soap", 1}, {"screwdriver", 1}},
      "town_square", -3, -3);
  EXPECT_EQ(
      keep_save(std::string(MURKMOOR_SOURCE_DIR) + "/content/saves/chapter1.gd", save_file(g)), "");
}

}  // namespace
